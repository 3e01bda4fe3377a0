#include "print/sorties/ModuleImpressionListes.h"

#include <memory>

#include "app/application/ApplicationClientServeur.h"
#include "model/settings/Reglages.h"
#include "netbase/NetBase.h"
#include "print/lists/ListeCoursImp.h"
#include "print/lists/ListeProfesseursImp.h"
#include "print/sorties/FicheImpRessourceListe.h"
#include "print/sorties/FicheImpressionEmploiForme.h"
#include "print/sorties/FicheImpressionPlanning.h"
#include "print/sorties/ImpressionDialoguesListes.h"
#include "print/sorties/ServicesImpression.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/displays/Composition.h"
#include "ui/resources/models/ContexteListes.h"

namespace brevanor {

namespace {

std::unique_ptr<TContexteImpression>& milContexte() {
  static std::unique_ptr<TContexteImpression> contexte;
  return contexte;
}

// The application's current base; none outside a running application.
TNetBase* milBase() {
  auto* application = dynamic_cast<TApplicationClientServeur*>(&ApplicationKit());
  return application != nullptr ? application->Contexte().BaseCourante() : nullptr;
}

// The teacher list print's contents over the running application: the teachers' display's
// selection and counts, the base's half-board, the family caption of the teachers' display and
// the period the displays show.
class TContenuRessourceProfesseursKit : private TServicesImpressionListesKit,
                                        private TGenreProfesseursKit,
                                        public TContenuListeProfesseursImp {
 public:
  TContenuRessourceProfesseursKit(TContexteListes& listes, TNetBase* base)
      : TServicesImpressionListesKit(listes), TGenreProfesseursKit(base),
        TContenuListeProfesseursImp(GenreKit, Colonnes, nullptr, ComptesProfesseursImpression(GenreKit, Colonnes),
                                    DemiPensionImpression(base), false,
                                    TEnTetesListeProfesseurs{TitreFamilleAffichee(base, 2), {}}) {
    Periode = PeriodeTitreListe(base);
    PlusieursPeriodes = PlusieursPeriodesListe(base);
  }
  IServicesColonnesImprimees& ServicesColonnes() { return Colonnes; }
};

// The course list print's contents over the running application's base: the courses' texts
// read from the base.
class TContenuRessourceCoursKit : private TServicesImpressionListesKit, public TContenuListeCoursImp {
 public:
  TContenuRessourceCoursKit(TContexteListes& listes, TNetBase* base)
      : TServicesImpressionListesKit(listes), TContenuListeCoursImp(base, SourceCours, {}, false), SourceCours(base) {
    Periode = PeriodeTitreListe(base);
    PlusieursPeriodes = PlusieursPeriodesListe(base);
  }
  IServicesColonnesImprimees& ServicesColonnes() { return Colonnes; }

 private:
  TSourceColonnesCoursBase SourceCours;  // referred to by the base contents, which never read it while built
};

void milEnregistrerDialogues() {
  EnregistrerClasseFiche(DeclarationListeCours.ClasseDialogue, []() -> QWidget* {
    const auto [listes, base] = ApplicationListesImpression(DeclarationListeCours.ClasseDialogue);
    auto contenu = std::make_unique<TContenuRessourceCoursKit>(*listes, base);
    IServicesColonnesImprimees& colonnes = contenu->ServicesColonnes();
    return TFicheImpRessourceListe::Creer(DeclarationListeCours, std::move(contenu), colonnes,
                                          listes->Catalogue.TypeGroupeCourant, base);
  });
  EnregistrerClasseFiche(DeclarationListeProfesseurs.ClasseDialogue, []() -> QWidget* {
    const auto [listes, base] = ApplicationListesImpression(DeclarationListeProfesseurs.ClasseDialogue);
    auto contenu = std::make_unique<TContenuRessourceProfesseursKit>(*listes, base);
    IServicesColonnesImprimees& colonnes = contenu->ServicesColonnes();
    return TFicheImpRessourceListe::Creer(DeclarationListeProfesseurs, std::move(contenu), colonnes,
                                          listes->Catalogue.TypeGroupeCourant, base);
  });
}

// The print preferences of the current base (the defaults without one).
TPreferencesImpression milPreferences() {
  TNetBase* base = milBase();
  return PreferencesImpressionDe(base != nullptr && base->Contexte() != nullptr
                                     ? InfosBases(*base->Contexte(), base->GetNumero())
                                     : nullptr);
}

void milDemarrer() {
  milContexte() = std::make_unique<TContexteImpression>();
  InstallerMessagesImpression(*milContexte());
  TEnvironnementImpressionListes e;
  e.Contexte = milContexte().get();
  e.Preferences = &milPreferences;
  e.TextesEnTete = [] {
    TNetBase* base = milBase();
    return TextesEnTeteEcole(base, base != nullptr ? base->GetChemin() : std::string());
  };
  InstallerFabriqueImpressionListes(FabriqueImpressionListesZOK(std::move(e)));
  milEnregistrerDialogues();
}

void milArreter() {
  RetirerClasseFiche(DeclarationListeProfesseurs.ClasseDialogue);
  RetirerClasseFiche(DeclarationListeCours.ClasseDialogue);
  InstallerFabriqueImpressionListes(nullptr);
  milContexte().reset();
}

// What the grid print dialogs are made with: the print context, the current base, the print
// preferences and the current display's genre.
TFabriqueFichePlanning milFabriqueGrille() {
  TFabriqueFichePlanning f;
  f.Contexte = milContexte().get();
  f.Base = [] { return milBase(); };
  f.Preferences = &milPreferences;
  f.Genre = [] { return GenreAffichageCourant(); };
  return f;
}

// The planning print dialog, made by class name for the print definitions; the lists of the
// open displays are not given yet, so it refuses to open with the no-data message.
void mipDemarrer() { EnregistrerFicheImpressionPlanning(milFabriqueGrille()); }

void mipArreter() { EnregistrerFicheImpressionPlanning({}); }

// The subject-pole planning dialog; the poles' services are not given yet, so it refuses to
// open with the no-data message.
void mippDemarrer() {
  TFabriqueFichePlanning f;
  f.Contexte = milContexte().get();
  f.Base = [] { return milBase(); };
  f.Preferences = &milPreferences;
  EnregistrerFicheImpressionPlanningPole(std::move(f));
}

void mippArreter() { EnregistrerFicheImpressionPlanningPole({}); }

// The timetable print dialog, made by class name for the print definitions of the teachers',
// classes', students', groups' and rooms' timetables, the course display's, week by week and
// in HTML publication; the lists of the open displays are not given yet, so it refuses to open
// with the no-data message.
void mieDemarrer() { EnregistrerFicheImpressionEmploi(TFabriqueFicheEmploi{milFabriqueGrille()}); }

void mieArreter() { EnregistrerFicheImpressionEmploi({}); }

constexpr TModule impressionUIModules[] = {{"ImpressionListes", &milDemarrer, &milArreter},
                                           {"FicImpressionPlanning", &mipDemarrer, &mipArreter},
                                           {"FicImpressionPlanningPoleDisciplinaire", &mippDemarrer, &mippArreter},
                                           {"FicImpressionEmploi", &mieDemarrer, &mieArreter}};

}  // namespace

std::span<const TModule> ModulesImpressionUI() { return impressionUIModules; }

}  // namespace brevanor
