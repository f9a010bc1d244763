#pragma once
// Lets a form designer host ctlHeadingTape: Qt Designer lists it in its
// widget box, and QUiLoader creates it by class name from a form. The
// plugin's metadata is what registers the control; there is nothing to
// register or unregister outside the plugin folder.

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

namespace cirrolink {

class CtlHeadingTapePlugin : public QObject, public QDesignerCustomWidgetInterface {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QDesignerCustomWidgetInterface_iid)
  Q_INTERFACES(QDesignerCustomWidgetInterface)

 public:
  explicit CtlHeadingTapePlugin(QObject* parent = nullptr);

  QString name() const override;
  QString group() const override;
  QString toolTip() const override;
  QString whatsThis() const override;
  QString includeFile() const override;
  QIcon icon() const override;
  bool isContainer() const override;
  QWidget* createWidget(QWidget* parent) override;
  bool isInitialized() const override;
  void initialize(QDesignerFormEditorInterface* core) override;
  QString domXml() const override;

 private:
  bool initialized_ = false;
};

}  // namespace cirrolink
