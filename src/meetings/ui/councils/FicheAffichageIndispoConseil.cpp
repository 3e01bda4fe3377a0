/*
 * Shows and edits the places of the current session where the selected councils are unavailable.
 * On a refresh the display gives its model the session and then the councils, reads titles and
 * least row height for that session, and lays the grid out again. The grid asks the same model how
 * to draw a cell and hands it the mouse gestures. When a gesture ends, a callback goes back to the
 * display, which repaints the council card and renews the title. Leaving empties the model and
 * hides the card.
 */
#include "meetings/ui/councils/FicheAffichageIndispoConseil.h"

#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <stdexcept>

#include "kernel/Traduire.h"
#include "meetings/councils/OccupationConseils.h"
#include "meetings/ui/councils/FicheConseils.h"
#include "meetings/ui/councils/FicheListeSessionsEtConseils.h"
#include "meetings/ui/councils/models/PlanningConseils.h"
#include "model/councils/ConseilsDeClasse.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/courses/Cours.h"
#include "model/reference/TypesDispo.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "ui/kit/Images.h"
#include "ui/kit/Kit.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/resources/models/TextesCours.h"

namespace brevanor {

namespace {

constexpr const char* faicClasse = "TFicheAffichageIndispoConseil";

// Throws instead of returning, because the callers need a reference. The constructor calls this
// before it dereferences base->Contexte() for the colours, so an unopened base ends here with a
// readable message.
TypeOccupationConseils& faicOccupation(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) throw std::runtime_error("indisponibilités des conseils sans base ouverte");
  return OccupationConseilsDeBase(*base->Contexte(), base->GetNumero());
}

}  // namespace

// ---- The grid

TGrilleIndispoConseil::TGrilleIndispoConseil(TModeleIndisponibilitesConseils& modele, QWidget* parent)
    : TGrilleSessionIndispo(parent), Modele(modele) {}

// Layers are painted from back to front: fill, hatching, course picture. Changing the order would
// let the fill cover the rest.
void TGrilleIndispoConseil::PeindreCellule(QPainter& p, const QRect& r, std::uint32_t c, std::uint32_t l) {
  const TCelluleIndispoConseil e = Modele.Cellule(c, l);
  p.fillRect(r, e.Fond == TFondIndispoConseil::Rouge ? Rouge : e.Fond == TFondIndispoConseil::Vert ? Vert : Fond);
  const TRect t = DepuisQRect(r);
  switch (e.Hachure) {
    // These colour numbers are blue-green-red, so 0x0000FF is red. Single-colour hatchings pass
    // the same colour twice, and VertRouge7 passes two different ones.
    case THachureIndispoConseil::Blanche10: HachurerRectangle(p, t, 10, 0xFFFFFF, 0xFFFFFF); break;
    case THachureIndispoConseil::Rouge7: HachurerRectangle(p, t, 7, 0x0000FF, 0x0000FF); break;
    case THachureIndispoConseil::Vert7: HachurerRectangle(p, t, 7, 0x00FF00, 0x00FF00); break;
    case THachureIndispoConseil::VertRouge7: HachurerRectangle(p, t, 7, 0x00FF00, 0x0000FF); break;
    case THachureIndispoConseil::Aucune: break;
  }
  if (e.PlaceDuConseil && !ImageCours.isNull()) {
    p.setPen(QPen(Qt::black, 2));
    DessinerImageCentree(ImageCours, p, t);
  }
}

// The callback runs whatever the model returns, so the card and the title are renewed even after a
// gesture that the model did not apply.
void TGrilleIndispoConseil::Relacher() {
  (void)Modele.Relacher();
  if (SurApplication) SurApplication();
}

// ---- The display

TFicheAffichageIndispoConseil::TFicheAffichageIndispoConseil(TNetBase* base, IServicesSessionsConseil* services,
                                                             QWidget* parent)
    : TFormAffichageZOK(parent),
      PanelAffichageIndispoConseil(new TBVSkinPanel(this)),
      TitreAffichageIndispoConseil(new TBVSkinPanelTitre(PanelAffichageIndispoConseil)),
      PanelMessageAffichageIndispoConseil(new QLabel(PanelAffichageIndispoConseil)),
      Grille(nullptr),
      Base(base) {
  // Services given by the caller stay the caller's. Those created here belong to ServicesKit,
  // declared before ModeleIndispo and therefore destroyed after the model that uses them.
  if (services == nullptr) {
    ServicesKit = CreerServicesSessionsConseilKit(base);
    services = ServicesKit.get();
  }
  ModeleIndispo = std::make_unique<TModeleIndisponibilitesConseils>(base, faicOccupation(base), services);
  Grille = new TGrilleIndispoConseil(*ModeleIndispo, PanelAffichageIndispoConseil);
  Grille->ImageCours = ChargerImageRessource(TClasseGraphique::Png, "FicheCours");
  Grille->Rouge = VersQColor(CouleurTypeDispoRouge(*base->Contexte()));
  Grille->Vert = VersQColor(CouleurTypeDispoVert(*base->Contexte()));
  Grille->SurDoubleClicTitreLigne = [this](std::uint32_t borne) {
    (void)Grille->EditerHoraire(Base, ModeleIndispo->Servir(), ModeleIndispo->Session(), borne);
  };
  Grille->SurApplication = [this] {
    RedessinerFicheConseils(Base, std::nullopt);
    DefinirTitre();
  };
  QFont police("Arial", 6);
  police.setBold(true);
  Grille->setFont(police);
  PanelAffichageIndispoConseil->BevelOuter = bvNone;
  // Set only once Grille exists, since Disposer dereferences it on a resize, including the one
  // made by setGeometry below.
  PanelAffichageIndispoConseil->OnPreResize = [this] { Disposer(); };
  TitreAffichageIndispoConseil->SetTypeTitre(TT_Principal);
  PanelMessageAffichageIndispoConseil->setAlignment(Qt::AlignCenter);
  PanelMessageAffichageIndispoConseil->setWordWrap(true);
  PanelMessageAffichageIndispoConseil->setText(QString::fromStdString(TraduireOuCle("FicGrCnsMessage")));
  resize(500, 400);
  PanelAffichageIndispoConseil->setGeometry(0, 0, 500, 400);
  DefinirTitre();
}

TFicheAffichageIndispoConseil::~TFicheAffichageIndispoConseil() = default;

namespace {
// The first screen's width (1024 outside the kit).
int LargeurEcran() {
  TContexteKit* kit = ContexteKit();
  const std::vector<TMoniteur> moniteurs = kit != nullptr ? kit->MoniteursEcran() : std::vector<TMoniteur>{};
  // The width is a difference because a screen need not start at 0: Left 1920 and Right 3840 give
  // 1920.
  return moniteurs.empty() ? 1024 : moniteurs.front().Zone.Right - moniteurs.front().Zone.Left;
}
}  // namespace

QWidget* TFicheAffichageIndispoConseil::ControlePrincipal() { return PanelAffichageIndispoConseil; }

// Classes are named only for a single council in an open session. In the other cases, or when its
// course is not found, the text stays empty and Titre receives a count of 0.
void TFicheAffichageIndispoConseil::DefinirTitre() {
  QString titre, classes;
  const std::vector<std::uint32_t>& conseils = ModeleIndispo->Conseils();
  if (ModeleIndispo->Session() != 0 && conseils.size() == 1) {
    // The classes of the council's course over the whole year.
    TNetGenre* t = TCours::Table(Base);
    if (t != nullptr) {
      TPositionGardee garde(t);
      // TexteClassesCoursCourant takes no course number: it works on the record this call moves
      // to, so the move must succeed first.
      if (t->AllerA(TConseilDeClasse::CoursDe(Base, conseils.front()))) {
        std::uint8_t genres = 0;
        std::string texte;
        TexteClassesCoursCourant(Base, genres, ", ", TypeDomaineHebdomadaire::AnneeEntiere(), texte);
        classes = QString::fromStdString(texte);
      }
    }
  }
  Titre(classes, classes.isEmpty() ? 0 : 1, QString(), titre);
  TitreAffichageIndispoConseil->SetCaption(titre);
}

void TFicheAffichageIndispoConseil::Sortir() {
  ModeleIndispo->ViderConseils();
  ModeleIndispo->DefinirSession(0);
  CacherFicheConseils();
}

// The option is ignored: every refresh reloads everything. The session is set first, and the
// titles and heights below read it back from the model.
void TFicheAffichageIndispoConseil::Actualiser(std::uint8_t) {
  ModeleIndispo->DefinirSession(ContexteSessionsConseil(Base).SessionConseilCourante);
  ModeleIndispo->DefinirConseils(faicOccupation(Base).Conseils());
  Grille->TitresColonnes = TitresJoursSession(Base, ModeleIndispo->Session());
  Grille->TitresLignes = TitresHorairesSession(Base, ModeleIndispo->Session());
  // A least height of 0 makes the grid fit all its rows into its height, without a vertical bar.
  Grille->DefinirHauteurMinLigne(
      ModeleIndispo->Session() == 0
          ? 0
          : HauteurMinLigneIndispoConseil(GeometriePlanningConseil(Base, ModeleIndispo->Session()).Resolution, LargeurEcran()));
  const bool session = ModeleIndispo->Session() != 0;
  PanelMessageAffichageIndispoConseil->setVisible(!session);
  Grille->setVisible(session);
  TitreAffichageIndispoConseil->setVisible(session);
  Grille->setCursor(ModeleIndispo->Servir().Consultation() ? Qt::ForbiddenCursor : Qt::CrossCursor);
  DefinirTitre();
  // Laying out is needed even at an unchanged size, as it recomputes the scroll bars for the new
  // session's numbers of days and rows.
  Disposer();
  Grille->update();
}

// Only the width is set. A level above 7 counts as 7: the table gives 887, but a grid 500 wide
// brings the result down to 500.
void TFicheAffichageIndispoConseil::GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) {
  static constexpr int largeurs[] = {100, 290, 500, 500, 580, 563, 640, 887};
  const int k = std::clamp<int>(disposition.IndexNiveau, 0, 7);
  taille.setWidth(std::min(Grille->width() > 0 ? Grille->width() : largeurs[k], largeurs[k]));
}

void TFicheAffichageIndispoConseil::Disposer() {
  const int w = PanelAffichageIndispoConseil->width(), h = PanelAffichageIndispoConseil->height();
  TitreAffichageIndispoConseil->setGeometry(0, 0, w, 20);
  PanelMessageAffichageIndispoConseil->setGeometry(0, 0, w, h);
  // The grid 5 pixels under the title bar, at most 500 by 500.
  Grille->setGeometry(0, 25, std::min(w, 500), std::clamp(h - 25, 0, 500));
  Grille->ActualiserDefilement();
}

// The source is called when a window is created, not at registration, so the base current at that
// moment is used.
void EnregistrerFicheAffichageIndispoConseil(std::function<TNetBase*()> base) {
  EnregistrerClasseFiche(faicClasse, [base]() -> QWidget* {
    TNetBase* b = base ? base() : nullptr;
    if (b == nullptr || b->Contexte() == nullptr) throw std::runtime_error("indisponibilités des conseils sans base ouverte");
    return new TFicheAffichageIndispoConseil(b);
  });
}

void RetirerFicheAffichageIndispoConseil() { RetirerClasseFiche(faicClasse); }

}  // namespace brevanor
