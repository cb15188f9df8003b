#pragma once
// The report windows' kit lives with the account windows' kit, so that the option windows
// of every folder from the accounts on (the refund report among them) share it.
#include "accounts/ReportWindowKit.h"
