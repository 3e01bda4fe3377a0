#pragma once
// The deletion of classes and class parts from the class lists, and of one class part from the
// windows that show parts: the checks and texts of models/SuppressionClasses.h, the refusals and
// questions always put (whatever the confirmations), the deletion orders run on arrays (parts
// first, then classes), each element's cascade all or nothing through the order path; what the
// orders kept is selected again in the class display and reported. Nothing is asked or sent on
// a base open for consultation only.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/resources/models/SuppressionClasses.h"

namespace brevanor {

class TNetBase;
struct TContenuListeClasses;

// What the deletion needs of the class display and of the application. The defaults: nothing
// marked, nothing to select or refresh, a base open for changes, the school-life option off.
struct IServicesSuppressionClasses {
  virtual ~IServicesSuppressionClasses() = default;
  // The marked elements of the class display (its second set): a class, or a part as its class
  // number with the part number in the high 16 bits.
  virtual std::vector<std::uint32_t> ElementsMarques() { return {}; }
  // The class display's selected set replaced by the elements, its list taking that selection.
  virtual void SelectionnerElements(const std::vector<std::uint32_t>& elements) { (void)elements; }
  // The displays refreshed; `complet`: the list filled again.
  virtual void ActualiserAffichages(bool complet) { (void)complet; }
  // The application's access to the base is consultation only.
  virtual bool ConsultationSeule() { return false; }
  // The school-life option: the class councils forbid deleting their classes.
  virtual bool OptionVS() { return false; }
};

// The services over the kit's class display (display genre 3): its marked and selected sets,
// its list, the refresh of the displays and the application's consultation mode.
class TServicesSuppressionClassesKit : public IServicesSuppressionClasses {
 public:
  std::vector<std::uint32_t> ElementsMarques() override;
  void SelectionnerElements(const std::vector<std::uint32_t>& elements) override;
  void ActualiserAffichages(bool complet) override;
  bool ConsultationSeule() override;
  bool OptionVS() override { return VieScolaire; }
  // The application's school-life option.
  bool VieScolaire = false;
};

// Whether the base takes no deletion: none, opened read-only, or consultation only.
bool SuppressionClassesRefusee(TNetBase* base, IServicesSuppressionClasses& services);

// The go-ahead of a checked record: the refusals (a notice when nothing is left) or the
// question put whatever the confirmations; 1 on Yes.
std::uint8_t ConfirmerMultiEditionClasses(const TypeMultiEditionListeClasses& m, ISourceSuppressionClasses& source);
// After the orders: the displays refreshed (the list filled again when it shows levels), so
// that the deleted rows are gone before anything is selected; then, with the go-ahead given,
// the elements left in the record (a part as its class with the part in the high 16 bits)
// become the display's selection and are reported; the record's sets are emptied.
void TerminerMultiEditionClasses(TNetBase* base, TypeMultiEditionListeClasses& m, ISourceSuppressionClasses& source,
                                 IServicesSuppressionClasses& services, bool listeANiveaux);

// Deletes the marked elements of the class display over the class lists' contents: the
// refused ones explained, the others confirmed in one question (always put), then the parts'
// and the classes' array orders; the displays are refreshed, then those the orders kept become
// the display's selection and are reported.
// Nothing on a base that takes no deletion. No translation: the dictionary's.
void SupprimerClassesEtPartiesSelectionnees(TContenuListeClasses& contenu, IServicesSuppressionClasses& services,
                                            const TTraductionAction& tr = {});

// Deletes the current record of the base's class-part table after its check (a refusal
// explained) and a question (always asked); true when the deletion order succeeded.
bool SupprimerPartieDeClasseCourante(TNetBase* base, IServicesSuppressionClasses& services,
                                     const TTraductionAction& tr = {});

}  // namespace brevanor
