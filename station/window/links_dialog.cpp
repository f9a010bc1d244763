#include "station/window/links_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>

#include "station/core/frame_dispatch.h"
#include "station/window/widget_text.h"
#include "text/cp1252.h"
#include "text/trim.h"

namespace cirrolink {
namespace {

QLineEdit* lineEdit(QWidget* parent, const char* name, const std::string& text) {
  auto* edit = new QLineEdit(toWidgetText(text), parent);
  edit->setObjectName(QString::fromLatin1(name));
  return edit;
}

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption, bool on) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setChecked(on);
  return box;
}

}  // namespace

LinksDialog::LinksDialog(FrameDispatch& links, QWidget* parent) : QDialog(parent), links_(links) {
  setObjectName(QStringLiteral("linksDialog"));
  setWindowTitle(QStringLiteral("Links"));
  const LinkSettings& s = links.fileSettings();

  uiss_ = checkBox(this, "uiss", QStringLiteral("Hand frames to UISS"), s.uiss);
  callSign_ = lineEdit(this, "callSign", s.callSign);
  callSign_->setPlaceholderText(QStringLiteral("used when UISS gives none, e.g. N0CALL-13"));
  kiss_ = checkBox(this, "kiss", QStringLiteral("KISS TNC over TCP"), s.kiss);
  kissServer_ = lineEdit(this, "kissServer", formatHostPort(s.kissServer));
  aprsIs_ = checkBox(this, "aprsIs", QStringLiteral("APRS-IS"), s.aprsIs);
  aprsIsServer_ = lineEdit(this, "aprsIsServer", formatHostPort(s.aprsIsServer));
  passcode_ = lineEdit(this, "passcode", s.passcode ? std::to_string(*s.passcode) : "");
  passcode_->setEchoMode(QLineEdit::Password);
  passcode_->setPlaceholderText(QStringLiteral("computed from the call sign"));
  problem_ = new QLabel(this);
  problem_->setObjectName(QStringLiteral("problem"));
  problem_->setWordWrap(true);
  problem_->hide();

  auto* form = new QFormLayout;
  form->addRow(uiss_);
  form->addRow(QStringLiteral("Call sign:"), callSign_);
  form->addRow(kiss_);
  form->addRow(QStringLiteral("TNC (host:port):"), kissServer_);
  form->addRow(aprsIs_);
  form->addRow(QStringLiteral("Server (host:port):"), aprsIsServer_);
  form->addRow(QStringLiteral("Passcode:"), passcode_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    if (save()) accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(problem_);
  layout->addWidget(buttons);
}

std::optional<LinkSettings> LinksDialog::typedSettings(std::string* problem) const {
  LinkSettings s;
  s.uiss = uiss_->isChecked();
  s.kiss = kiss_->isChecked();
  s.aprsIs = aprsIs_->isChecked();
  s.callSign = cp1252ToUpper(std::string(trimSpaces(fromWidgetText(callSign_->text()))));
  if (!s.callSign.empty() || ((s.kiss || s.aprsIs) && !s.uiss)) {
    if (const auto wrong = callSignProblem(s.callSign)) {
      *problem = *wrong;
      return std::nullopt;
    }
  }
  const std::pair<QLineEdit*, HostPort*> servers[] = {{kissServer_, &s.kissServer}, {aprsIsServer_, &s.aprsIsServer}};
  for (const auto& [edit, target] : servers) {
    const std::string text(trimSpaces(fromWidgetText(edit->text())));
    const auto server = parseHostPort(text);
    if (!server) {
      *problem = "\"" + text + "\" is not HOST:PORT (a port from 1 to 65535)";
      return std::nullopt;
    }
    *target = *server;
  }
  const std::string code(trimSpaces(fromWidgetText(passcode_->text())));
  if (!code.empty()) {
    s.passcode = readPasscode(code);
    if (!s.passcode) {
      *problem = "the passcode is not a number from -1 to 32767";
      return std::nullopt;
    }
  }
  return s;
}

bool LinksDialog::save() {
  std::string problem;
  const auto settings = typedSettings(&problem);
  if (settings && links_.saveSettings(*settings, &problem)) return true;
  problem_->setText(toWidgetText(problem));
  problem_->show();
  return false;
}

void showLinksDialog(FrameDispatch& links, QWidget* parent) {
  LinksDialog dialog(links, parent);
  dialog.exec();
}

void addLinksMenuEntry(QMenu& menu, FrameDispatch& links, QWidget* parent) {
  QAction* entry = menu.addAction(QStringLiteral("Links…"));
  entry->setObjectName(QStringLiteral("linksMenuEntry"));
  QObject::connect(entry, &QAction::triggered, parent, [&links, parent] { showLinksDialog(links, parent); });
}

}  // namespace cirrolink
