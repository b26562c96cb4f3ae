// The help button: the help file found along the host's search path opens in the desktop's
// viewer, or the command line says it is missing.
#include "dialog/help_command_host.h"
#include "dialog/zendry_dlg.h"

void CZendryDlg::OnHelp() { ::OnHelp(); }
