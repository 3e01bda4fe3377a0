/*
 * Builds and runs the meeting-placement page: two group boxes of check boxes over a model that
 * decides what a click changes. A click goes to the model, then Montrer copies the model back into
 * the boxes, so the screen follows the model and not the click. The hand-placement choices reach
 * the user's preferences through a small session adapter, while the compaction choices concern the
 * base and signal its modification. The Occupee flag keeps the page's own updates from being taken
 * for clicks, and it stays set until the constructor has filled the page.
 */
#include "ui/parameters/FicheParametreRencontre.h"

#include <QLabel>
#include <QPixmap>

#include "app/application/ApplicationClientServeur.h"
#include "app/application/InstanceApplication.h"
#include "app/application/PreferencesUtilisateur.h"
#include "kernel/Traduire.h"
#include "netbase/ContexteApplication.h"
#include "ui/kit/Images.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Titres.h"
#include "ui/parameters/FicheParamPrefGenerales.h"
#include "ui/parameters/FicheParametresPrincipale.h"

namespace brevanor {

namespace {

QString fprTexte(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }
void fprSignaler() { SignalerModificationBaseCourante(); }

// The shell's display preferences of the current base (nil without an application that keeps
// them).
TPreferencesUtilisateur* fprPreferences(TContexteApplication& contexte) {
  // Nil can come from any step: no application, another kind of application, or user parameters of
  // another class. A dynamic_cast of nil gives nil, so the first cast needs no test before it.
  auto* application = dynamic_cast<TApplicationClientServeur*>(ApplicationExistante());
  auto* p = application != nullptr
                ? dynamic_cast<TParametresUtilisateurPreferences*>(application->ParametresUtilisateur())
                : nullptr;
  // Only base numbers 0 to 3 have preferences here; -1 or 4 gives nil instead of reaching
  // Preferences.
  const std::int32_t numero = contexte.NumeroBaseCourante();
  return p != nullptr && numero >= 0 && numero < 4 ? &p->Preferences(numero) : nullptr;
}

// Works in place through a reference, so the preferences object must outlive the page that owns
// this adapter.
class TSessionRencontresShell : public ISessionRencontres {
 public:
  explicit TSessionRencontresShell(TPreferencesUtilisateur& p) : P(p) {}
  TPreferencesRencontres Lire() override {
    // The first two are stored as numbers and read as true when non-zero; Ecrire stores 1 or 0, so
    // a stored 2 comes back as 1. The third passes through unchanged.
    return {P.NePasDepositionnerRencontresVerrouillees != 0, P.PermettreDeplacementRencontresVerrouillees != 0,
            P.EtatRencontresPoseesALaMain};
  }
  void Ecrire(const TPreferencesRencontres& v) override {
    P.NePasDepositionnerRencontresVerrouillees = v.NePasDepositionnerVerrouillees ? 1 : 0;
    P.PermettreDeplacementRencontresVerrouillees = v.DeplacerVerrouillees ? 1 : 0;
    P.EtatRencontresPoseesALaMain = v.EtatPoseesALaMain;
  }

 private:
  TPreferencesUtilisateur& P;
};

}  // namespace

// The model is made before the controls because Montrer reads it. Occupee is still true from its
// initialiser, so a box set in here does not act as a click.
TFicheParametreRencontre::TFicheParametreRencontre(QWidget* parent, TContexteApplication& contexte,
                                                   ISessionRencontres* session, bool consultation)
    : TBVSkinFrame(parent), Modele(std::make_unique<TPagePreferencesRencontre>(contexte, session, consultation)) {
  setObjectName("FicheParametreRencontre");
  PanelTitre = new TBVSkinPanelTitre(this);
  PanelTitre->setObjectName("PanelTitre");
  PanelTitre->SetCaption(fprTexte("FicParametrePlacementRencontreTitre"));
  PanelTitre->SetBoutonAide(false);
  GroupBoxPlacementRencontre = new TBVSkinGroupBox(this);
  GroupBoxPlacementRencontre->setObjectName("GroupBoxPlacementRencontre");
  GroupBoxPlacementRencontre->SetCaption(fprTexte("FicParametrePlacementRencontrePlacementManuel"));
  GroupBoxCompacter = new TBVSkinGroupBox(this);
  GroupBoxCompacter->setObjectName("GroupBoxCompacter");
  GroupBoxCompacter->SetCaption(fprTexte("FicParametrePlacementRencontreChoixMeilleureplace"));
  const QPixmap verrou = QPixmap::fromImage(ChargerImageRessource(TClasseGraphique::Png, "VerrouRouge"));
  // The action only informs the model; Montrer then resets the boxes from it, so a choice the
  // model turned down goes back to its former state on screen.
  const auto caseACocher = [this](QWidget* parent, const char* nom, const char* cle, std::function<void(bool)> action) {
    auto* c = new TBVSkinCheckBox(parent);
    c->setObjectName(nom);
    c->SetCaption(fprTexte(cle));
    c->OnClick = [this, c, action = std::move(action)](QWidget*) {
      if (Occupee) return;
      ProtegerGestionnaire([&] {
        action(c->Checked());
        Montrer();
      });
    };
    return c;
  };
  const auto image = [&](const char* nom) {
    auto* l = new QLabel(GroupBoxPlacementRencontre);
    l->setObjectName(nom);
    l->setPixmap(verrou);
    return l;
  };
  CheckVerrouillage =
      caseACocher(GroupBoxPlacementRencontre, "CheckVerrouillage", "FicParametrePlacementRencontreVerrouillage",
                  [this](bool v) { (void)Modele->CocherVerrouillage(v); });
  CheckDeplacement =
      caseACocher(GroupBoxPlacementRencontre, "CheckDeplacement", "FicParametrePlacementRencontreDeplacement",
                  [this](bool v) { (void)Modele->CocherDeplacement(v); });
  CheckEtatPositionImpose = caseACocher(GroupBoxPlacementRencontre, "CheckEtatPositionImpose",
                                        "FicParametrePlacementRencontreVerrouillageSiManuel",
                                        [this](bool v) { (void)Modele->CocherEtatImpose(v); });
  ImageVerrouillageImpose = image("ImageVerrouillageImpose");
  ImageDeplacementAutorise = image("ImageDeplacementAutorise");
  ImageEtatPositionImpose = image("ImageEtatPositionImpose");
  // The compaction boxes signal the modification of the base only when the model answers true; the
  // three boxes above drop that answer, as they do not touch the base.
  CheckBoxCompacterPourProfs =
      caseACocher(GroupBoxCompacter, "CheckBoxCompacterPourProfs", "FicCalculRencontresPourProfs", [this](bool v) {
        if (Modele->CocherCompaction(TPagePreferencesRencontre::CompacterProfesseurs, v)) fprSignaler();
      });
  CheckBoxCompacterPourParents =
      caseACocher(GroupBoxCompacter, "CheckBoxCompacterPourParents", "FicCalculRencontresPourParents", [this](bool v) {
        if (Modele->CocherCompaction(TPagePreferencesRencontre::CompacterParents, v)) fprSignaler();
      });
  PanelSeparation = new TBVSkinPanel(this);
  PanelSeparation->setObjectName("PanelSeparation");
  PanelSeparation->SetBevelOuter(bvNone);
  OnPostInitSkinData = [this](TBVbsSkinData* skin) {
    if (skin != nullptr) PanelSeparation->SetColor(skin->SkinJeuxCouleurs().Moyen1);
  };
  const bool actif = !Modele->Consultation;
  // Must come before Montrer, which sets CheckDeplacement again from DeplacementActif and so has
  // the last word on that box.
  for (QWidget* w : std::initializer_list<QWidget*>{CheckVerrouillage, CheckDeplacement, CheckEtatPositionImpose})
    w->setEnabled(actif);
  GroupBoxCompacter->SetEnabled(actif);
  Montrer();
  // Montrer put back the value it found, true, so clicks are taken only from here on.
  Occupee = false;
  Disposer();
}

TFicheParametreRencontre::~TFicheParametreRencontre() = default;

// Gives nil without an application context; CreerPage then falls back to an empty page. Without
// preferences the page is still made, with a nil session.
TBVSkinFrame* TFicheParametreRencontre::Creer(const TDemandePageParametres& demande) {
  if (demande.Groupes.Application == nullptr) return nullptr;
  TContexteApplication& contexte = *demande.Groupes.Application;
  std::unique_ptr<ISessionRencontres> session;
  if (TPreferencesUtilisateur* p = fprPreferences(contexte)) session = std::make_unique<TSessionRencontresShell>(*p);
  auto* page = new TFicheParametreRencontre(demande.Proprietaire, contexte, session.get(),
                                            demande.Groupes.Conditions.SessionEnConsultation());
  // The page takes ownership only now, but the model's pointer stays good: moving a unique_ptr
  // does not move the object. SessionPropre is declared before Modele, so the model is destroyed
  // first.
  page->SessionPropre = std::move(session);
  return page;
}

// Restores the former Occupee instead of clearing it, so a call made during construction leaves
// the page closed to clicks.
void TFicheParametreRencontre::Montrer() {
  const TPagePreferencesRencontre& m = *Modele;
  const bool ancien = Occupee;
  Occupee = true;
  CheckVerrouillage->SetCoche(m.Verrouillage);
  CheckDeplacement->SetCoche(m.Deplacement);
  CheckDeplacement->setEnabled(m.DeplacementActif);
  CheckEtatPositionImpose->SetCoche(m.EtatImpose);
  CheckBoxCompacterPourProfs->SetCoche(m.CompacterPourProfesseurs);
  CheckBoxCompacterPourParents->SetCoche(m.CompacterPourParents);
  Occupee = ancien;
}

void TFicheParametreRencontre::resizeEvent(QResizeEvent* e) {
  TBVSkinFrame::resizeEvent(e);
  Disposer();
}

void TFicheParametreRencontre::Disposer() {
  if (GroupBoxCompacter == nullptr) return;
  // The boxes never get narrower than 360: a page 400 wide gives 384, one 300 wide gives 360 and
  // the right edge is cut off.
  const int w = width(), l = std::max(360, w - 16);
  PanelTitre->setGeometry(0, 0, w, 22);
  GroupBoxPlacementRencontre->setGeometry(8, 30, l, 100);
  // Rows start at 24, 48 and 72 inside the group box; each padlock sits 3 pixels lower than its
  // check box, at 27, 51 and 75.
  int y = 24;
  for (auto [c, i] :
       {std::pair{CheckVerrouillage, ImageVerrouillageImpose}, std::pair{CheckDeplacement, ImageDeplacementAutorise},
        std::pair{CheckEtatPositionImpose, ImageEtatPositionImpose}}) {
    i->setGeometry(12, y + 3, 12, 14);
    c->setGeometry(30, y, l - 40, 18);
    y += 24;
  }
  // The upper box ends at 130 (30 + 100), so the line at 136 and the lower box at 144 each leave a
  // gap of 6.
  PanelSeparation->setGeometry(8, 136, l, 2);
  GroupBoxCompacter->setGeometry(8, 144, l, 76);
  CheckBoxCompacterPourProfs->setGeometry(12, 24, l - 24, 18);
  CheckBoxCompacterPourParents->setGeometry(12, 48, l - 24, 18);
}

}  // namespace brevanor
