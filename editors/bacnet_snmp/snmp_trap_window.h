#pragma once
// "Set SNMP Trap Access": the SNMP traps of a gateway with an SNMP agent (hidden in this product). The "SNMP
// Read" page lists the values sent to a manager as traps, the "SNMP Write" page the values a manager may
// write; both are stored in SNMP_Trap.xml. Column 0 numbers the enabled rows as the traps and objects are
// numbered, and follows every change.
#include "common/table/table_editor_window.h"

namespace corvane {

class TFSNMP_Trap_Access : public TableEditorWindow {
    Q_OBJECT
  public:
    enum Page { ReadPage, WritePage };

    TFSNMP_Trap_Access(const EditorDeclaration& declaration, const EditorEnvironment& environment,
                       QWidget* parent = nullptr);

  protected:
    void tablesLoaded() override;

  private:
    void Index_Row_Build(int table);

    bool numberingFollowsChanges_ = false;
};

extern const EditorDeclaration kSnmpTrapEditor;

} // namespace corvane
