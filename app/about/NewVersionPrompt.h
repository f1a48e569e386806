#pragma once
// The question both update checks ask when a newer version is out; Yes opens
// the maker's download page.
class QWidget;

void PromptNewVersionDownload(QWidget* owner);
