#pragma once
// The reorganisation of the class parts sharing students as the student management runs it
// (the hook `TDialoguesGestionEleveKit::Reorganiser`): the dialog of the parts sharing students
// when at least two such parts exist, else the per-class pass that makes the links of linked
// parts sharing students mandatory. After a validation, what the link preparations touched is
// recorded, and for each link restored the courses of the first part are checked against the
// second one (a colliding placed course is taken off). Closed without validation, management
// by students is switched off, as the dialog does.
namespace brevanor {

class TNetBase;
class TGestionEleve;

void ReorganiserPartiesPourGestionEleve(TNetBase* base, TGestionEleve& gestion);

}  // namespace brevanor
