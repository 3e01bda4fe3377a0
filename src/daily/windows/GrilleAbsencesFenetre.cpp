#include "daily/windows/GrilleAbsencesFenetre.h"

#include <QResizeEvent>

#include "app/application/ApplicationClientServeur.h"
#include "app/application/DroitsConsultation.h"
#include "daily/windows/SaisieAbsenceFrame.h"
#include "daily/windows/models/ContexteQuotidienAbsences.h"
#include "model/absences/Absences.h"
#include "netbase/NetBase.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/ConsultationDialogues.h"
#include "ui/kit/Kit.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/models/GenresAffichage.h"

namespace brevanor {

TFicheGrilleAbsences::TFicheGrilleAbsences(TNetBase* base, QWidget* parent) : TFormAffichageZOK(parent), Base(base) {
  setObjectName("FicheGrilleAbsences");
  PanelGrilleAbsences = new TZoKPanel(this);
  PanelGrilleAbsences->setObjectName("PanelGrilleAbsences");
  PanelGrilleAbsences->SetBevelOuter(bvNone);
  Saisie = new TFrameSaisieAbsence(base, PanelGrilleAbsences);
  Saisie->SurModification = [this](std::uint8_t quoi) { Memoriser(quoi); };
  const auto suivre = [this] { Saisie->setGeometry(PanelGrilleAbsences->rect().adjusted(1, 1, -1, -1)); };
  PanelGrilleAbsences->OnPostResize = suivre;
  suivre();
}

TFicheGrilleAbsences::~TFicheGrilleAbsences() = default;

QWidget* TFicheGrilleAbsences::ControlePrincipal() { return PanelGrilleAbsences; }

void TFicheGrilleAbsences::Memoriser(std::uint8_t quoi) {
  TContexteQuotidienAbsences* c = ContexteQuotidienAbsences(Base);
  if (c == nullptr) return;
  TSaisieAbsenceModele& m = Saisie->Modele();
  if (quoi & 1) c->SemainesGrilleAbsences = m.Domaine();
  if (quoi & 2) c->MotifGrilleAbsences = m.MotifChoisi();
  if (quoi & 4) c->TypeSaisieGrilleAbsences = m.TypeSaisie();
}

void TFicheGrilleAbsences::Entrer() { Actualiser(0); }

void TFicheGrilleAbsences::Sortir() {}

void TFicheGrilleAbsences::Actualiser(std::uint8_t) {
  const std::uint8_t genreAffichage = Affichage != nullptr ? Affichage->Genre : GenreAffichageProfesseurs;
  const bool professeurs = genreAffichage != GenreAffichageClasses;
  TRessourcesAbsence ressources;
  if (ContexteKit() != nullptr) {
    const TypeTableauIndices& s = SelectionsParGenre()[genreAffichage].SelectionReference;
    for (int i = 0; i < s.Nombre(); ++i)
      ressources.push_back({professeurs ? GA_AbsProfesseur : GA_AbsClasse, s.Elements()[i]});
  }
  TSaisieAbsenceModele& m = Saisie->Modele();
  m.Consultation = DialogueEnConsultation(Base);
  // Reasons are health data: a session in consultation without the right sees none.
  m.MotifsVisibles = Base->Contexte() == nullptr ||
                     DroitVoirMotifsAbsence(m.Consultation, DroitsConsultationSession(*Base->Contexte(), Base->GetNumero()));
  Saisie->SetTypesSaisieAutorises(professeurs ? 3 : 1);
  if (const TContexteQuotidienAbsences* c = ContexteQuotidienAbsences(Base)) {
    Saisie->SetDomaine(c->SemainesGrilleAbsences);
    Saisie->SetRessources(ressources);
    Saisie->SetMotif(c->MotifGrilleAbsences);
    Saisie->SetTypeSaisie(c->TypeSaisieGrilleAbsences);
  } else {
    Saisie->SetRessources(ressources);
  }
  Saisie->ActualiserSaisie();
}

void InstallerFicheGrilleAbsences(std::function<TNetBase*()> base) {
  if (!base)
    base = []() -> TNetBase* {
      auto* application = ContexteKit() != nullptr && EtatAffichages().Application != nullptr
                              ? dynamic_cast<TApplicationClientServeur*>(&ApplicationKit())
                              : nullptr;
      return application != nullptr ? application->Contexte().BaseExistante(application->NumeroBasePrincipale())
                                    : nullptr;
    };
  EnregistrerClasseFiche(ClasseFicheGrilleAbsences, [base = std::move(base)]() -> QWidget* {
    TNetBase* b = base ? base() : nullptr;
    return b != nullptr ? new TFicheGrilleAbsences(b) : nullptr;
  });
}

void RetirerFicheGrilleAbsences() { RetirerClasseFiche(ClasseFicheGrilleAbsences); }

}  // namespace brevanor
