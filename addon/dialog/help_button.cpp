// The help button: the help file found along the host's search path opens in the desktop's
// viewer, or the command line says it is missing.
#include "dialog/zendry_dlg.h"
#include "tools/help_command_host.h"

void CZendryDlg::OnHelp() { ::OnHelp(); }
