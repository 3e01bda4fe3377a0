// The subject, student and guardian list forms registered with the displays, each over its
// share of the list module's context: the students' contents and settings, and for the subject
// and guardian lists the base of those contents.
#include <memory>
#include <stdexcept>
#include <string>

#include "kernel/Traduire.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/resources/models/ContexteListes.h"
#include "ui/resources/models/TriListes.h"
#include "ui/sheets/members/FichesListesMembres.h"

namespace brevanor {

namespace {

// The subject list's services in the program: the sort of the list module on the list's kind.
class TelmServicesMatieres : public IServicesListeMatieres {
 public:
  TelmServicesMatieres(TContexteListes& listes, TContexteListeMatieres& contexte) : Listes(listes), Contexte(contexte) {}
  // The chosen kind goes into the settings first, because the sort is handed those settings and
  // not the list's own GenreTri. The namespace must be written out: inside the class the bare name
  // finds this member, which takes no arguments.
  void TrierListeMatieres() override {
    Listes.Reglages.CritereTriMatieres = Contexte.GenreTri;
    brevanor::TrierListeMatieres(Listes.Tris, Listes.Reglages, Contexte.Base, 0, false, false);
  }

 private:
  TContexteListes& Listes;
  TContexteListeMatieres& Contexte;
};

// The subject list's running state of the base when the program gives none (one base and one
// list module at a time: another one makes it again).
struct TelmMatieres {
  const TContexteListes* Listes = nullptr;
  std::unique_ptr<TContexteListeMatieres> Contexte;
  // Holds a reference to the object owned by Contexte, so it is declared after it and destroyed
  // before it.
  std::unique_ptr<TelmServicesMatieres> Services;
};
TContexteListeMatieres* elmContexteMatieres(TContexteListes& listes, TNetBase* base) {
  // A source given by the program answers alone; the static state below is then neither made nor
  // consulted.
  if (const auto& source = ServicesListesMembres().ContexteMatieres) return source(base);
  static TelmMatieres matieres;
  // The base and the list module are compared by address. While both stay the same, the same
  // context comes back, so its sort kind outlives the form that set it.
  if (!matieres.Contexte || matieres.Contexte->Base != base || matieres.Listes != &listes) {
    matieres.Listes = &listes;
    matieres.Contexte = std::make_unique<TContexteListeMatieres>();
    matieres.Contexte->Base = base;
    // A criterion of 0 counts as not set: 0 gives kind 3, while 2 stays 2.
    matieres.Contexte->GenreTri = listes.Reglages.CritereTriMatieres != 0 ? listes.Reglages.CritereTriMatieres : 3;
    // Made after the new context, to which it keeps a reference, and handed to it as a bare
    // pointer; matieres remains the owner of both.
    matieres.Services = std::make_unique<TelmServicesMatieres>(listes, *matieres.Contexte);
    matieres.Contexte->Services = matieres.Services.get();
  }
  return matieres.Contexte.get();
}

// The base is reached through the students' contents, so it is nil without them; the creators turn
// that nil into an exception.
TNetBase* elmBase(TContexteListes& c) { return c.Eleves ? c.Eleves->GetBase() : nullptr; }

// A form over its kind's arguments, with its titles.
template <class TForme, class... A>
QWidget* elmConstruire(const char* classe, const char* titre, const char* titreLong, TServicesFichesListes& services,
                       A&&... arguments) {
  // The members are looked up by class name and the column vector is left empty, unlike the
  // student form, which receives its columns. The remaining arguments are forwarded, so a context
  // passed as a reference reaches the form as that same object.
  const TMembreFicheListe* membre = MembreFicheListe(classe);
  auto* f = new TForme(*membre, std::vector<TColonneFicheListe>{}, services, std::forward<A>(arguments)...);
  f->Titre = QString::fromStdString(TraduireOuCle(titre));
  f->TitreSelection = QString::fromStdString(TraduireOuCle(titreLong));
  return f;
}

// Being noreturn, it lets the creators use the base or the contents right after their test without
// another branch.
[[noreturn]] void elmSansBase(const char* classe) { throw std::runtime_error(std::string("liste sans base ouverte : ") + classe); }

// The students' columns, all 90 pixels wide, with their hints.
const std::vector<TColonneFicheListe>& elmColonnesEleves() {
  using namespace coleleves;
  // Built at the first call and kept, so the returned reference stays valid for the whole run.
  static const std::vector<TColonneFicheListe> colonnes{
      {Nom, 90, "FicListeEleveHintNomEleve"},
      {Prenom, 90, "FicListeEleveHintPrenomEleve"},
      {Naissance, 90, "FicListeEleveDateDeNaissance"},
      {Sexe, 90, "FicListeEleveSexeFM"},
      {Famille, 90, "FicListeEleveFamille"},
      {Classe, 90, "FicListeEleveClasse"},
      {Majeur, 90, "FicListeEleveIndiqueMajeur"},
      {NoNation, 90, "FicListeEleveHintNumNationalEleve"},
      {Formation, 90, "FicListeEleveFormation"},
      {Groupes, 90, "FicListeEleveGroupe"},
      {Options, 90, "FicListeEleveOption"},
      {Delegue, 90, "FicListeEleveDelegue"},
      {Regime, 90, "FicListeEleveRegime"},
      {RegimeSortie, 90, "FicListeEleveRegimeSortie"},
      {DateSortieEtab, 90, "FicListeEleveDateSortieEtablissement"},
      {PublicationImp, 90, "FicListeRessourceHintPublicationImp"}};
  return colonnes;
}

// The removal walks this table, so a class registered below must also have its name here.
constexpr const char* elmClasses[] = {"TFicheListeMatieres", "TFicheListeEleves", "TFicheListeResponsables"};

}  // namespace

void EnregistrerListesMatieresElevesResponsables(std::function<TContexteListes*()> contexte,
                                                TServicesFichesListes& services) {
  // The context is asked for when a form is created, not at registration, so a form gets the list
  // module of that moment. Each creator holds its own copy of this function, but only a reference
  // to services, which must outlive the registrations.
  const auto listes = [contexte](const char* classe) -> TContexteListes& {
    TContexteListes* c = contexte ? contexte() : nullptr;
    if (c == nullptr) throw std::runtime_error(std::string("fenêtre de liste sans contexte des listes : ") + classe);
    return *c;
  };
  EnregistrerClasseFiche("TFicheListeMatieres", [listes, &services]() -> QWidget* {
    TContexteListes& c = listes("TFicheListeMatieres");
    TNetBase* base = elmBase(c);
    // Tested before elmContexteMatieres is called, so the kept state is not remade for a nil base.
    if (base == nullptr) elmSansBase("TFicheListeMatieres");
    return elmConstruire<TFicheListeMatieresForme>("TFicheListeMatieres", "FicListeMatieresTitre",
                                                   "FicListeMatieresTitreLong", services, *elmContexteMatieres(c, base));
  });
  EnregistrerClasseFiche("TFicheListeEleves", [listes, &services]() -> QWidget* {
    TContexteListes& c = listes("TFicheListeEleves");
    // The contents themselves are tested here, not their base, because the form takes them by
    // reference along with the settings.
    if (!c.Eleves) elmSansBase("TFicheListeEleves");
    auto* f = new TFicheListeElevesForme(*MembreFicheListe("TFicheListeEleves"), elmColonnesEleves(), services, *c.Eleves,
                                         c.Reglages);
    f->Titre = QString::fromStdString(TraduireOuCle("WinConstEleves"));
    f->TitreSelection = QString::fromStdString(TraduireOuCle("FicListeEleveTitreLong"));
    return f;
  });
  EnregistrerClasseFiche("TFicheListeResponsables", [listes, &services]() -> QWidget* {
    TNetBase* base = elmBase(listes("TFicheListeResponsables"));
    if (base == nullptr) elmSansBase("TFicheListeResponsables");
    return elmConstruire<TFicheListeResponsablesForme>("TFicheListeResponsables", "FicListeResponsableTitre",
                                                       "FicListeResponsableTitreLong", services, base);
  });
}

// To be called before the services given at registration are destroyed, since the creators refer
// to them.
void RetirerListesMatieresElevesResponsables() {
  for (const char* classe : elmClasses) RetirerClasseFiche(classe);
}

}  // namespace brevanor
