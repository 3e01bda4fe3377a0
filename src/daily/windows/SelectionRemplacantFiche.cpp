/*
 * Runs the replacement window from preparation to its modal result. A Preparer... method first
 * creates the zones object, which supplies the candidates and records the choice, then Preparer
 * builds the list on it and sizes the window. The zones report each choice through SurChoix, which
 * enables or disables validation, and Valider asks them to apply it. For a teacher's course,
 * another button can hand the search to the extended window and turn its answer into this window's
 * own result.
 */
#include "daily/windows/SelectionRemplacantFiche.h"

#include <QApplication>

#include <algorithm>

#include "core/objects/Traduction.h"
#include "daily/windows/ContexteQuotidienRemplacement.h"
#include "daily/windows/RemplacementEtenduFiche.h"
#include "daily/windows/SelectionRemplacantCadre.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/NetBase.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

namespace {

// Height of the button strip, the margin and the width of a standard button, in pixels.
constexpr int fsrBoutons = 34, fsrMarge = 6, fsrBouton = 110;

QString fsrTr(std::string_view cle) { return QString::fromStdString(TexteTraduit(cle)); }

const char* fsrTitre(std::uint8_t genre) {
  switch (genre) {
    case GenreGroupe: return "FrameSelectionRemplacantGroupesDisponibles";
    case GenreClasse: return "FrameSelectionRemplacantClassesDisponibles";
    case GenrePartieDeClasse: return "FrameSelectionRemplacantPartiesDisponibles";
    case GenreSalle: return "FrameSelectionRemplacantSallesDisponibles";
    default: return "FrameSelectionRemplacantProfesseursDisponibles";
  }
}

}  // namespace

TFicheSelectionRemplacant::TFicheSelectionRemplacant(QWidget* owner) : TBVSkinFormArrondie(owner) {
  // The default search opens the extended window and destroys it on return. Only its result code
  // is passed on, as the resource received in choisi is not needed here; a caller may put another
  // function in its place.
  ChercherAutrePlace = [](TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                          std::uint8_t genre, std::uint32_t remplacee) {
    std::unique_ptr<TFicheSelectionRemplacantEtendu> etendu(TFicheSelectionRemplacantEtendu::Creer());
    std::uint32_t choisi = 0;
    return etendu->ExecuterEsclave(base, cours, semaines, genre, true, remplacee, choisi);
  };
}
TFicheSelectionRemplacant::~TFicheSelectionRemplacant() = default;

// The name registered is the one NomClasse returns, and it is registered before the window is
// created.
TFicheSelectionRemplacant* TFicheSelectionRemplacant::Creer() {
  EnregistrerConstructeurFenetreArrondie("TFicheSelectionRemplacant", &TFicheSelectionRemplacant::Concevoir);
  return CreerFenetreArrondie<TFicheSelectionRemplacant>();
}

// Builds the parts that need no data. The size set here is provisional, since Disposer computes
// the real one, and the place-changing button gets its handler in PreparerPourCours, where the
// course is known.
void TFicheSelectionRemplacant::Concevoir(TBVCustomFormArrondie* fenetre) {
  auto* f = static_cast<TFicheSelectionRemplacant*>(fenetre);
  f->setObjectName("FicheSelectionRemplacant");
  f->SetCaption(QStringLiteral("Selection remplacants"));
  f->SetClientWidth(394);
  f->SetClientHeight(700);
  f->setMinimumHeight(200);
  f->PanelRemplacants = new TZoKPanel(f);
  f->PanelRemplacants->BevelOuter = bvNone;
  f->PanelBoutons = new TZoKPanel(f);
  f->PanelBoutons->BevelOuter = bvNone;
  f->BtnAnnuler = new TBVbsSkinButton(f->PanelBoutons);
  f->BtnAnnuler->SetCaption(fsrTr("FicSelectionRemplacantAnnuler"));
  f->BtnAnnuler->OnClick = [f](QWidget*) {
    f->ModalResult = mrCancel;
    f->close();
  };
  f->BtnValider = new TBVbsSkinButton(f->PanelBoutons);
  f->BtnValider->SetCaption(fsrTr("FicSelectionRemplacantValider"));
  // The choice is applied while the window is still open, so a failure message appears over it;
  // the result is set before close ends the window.
  f->BtnValider->OnClick = [f](QWidget*) {
    f->ModalResult = f->Valider();
    f->close();
  };
  f->BtnChangementPlace = new TBVbsSkinButton(f->PanelBoutons);
  f->BtnChangementPlace->SetCaption(fsrTr("FicSelectionRemplacantChercherEnChangeantDePlace"));
}

// Needs Zones already created, as the list keeps a reference to it, and the place-changing
// button's visibility already decided, as Disposer measures it.
void TFicheSelectionRemplacant::Preparer(TNetBase* base, std::uint8_t genre) {
  SetCaption(fsrTr(fsrTitre(genre)));
  CadreListe = std::make_unique<TCadreSelectionRemplacant>(PanelRemplacants, ProprietesRemplacement(), *Zones, base, genre);
  if (base != nullptr) {
    const TGrilleSemaine grille = GrilleDeBase(base);
    // The year's bounds are set before Actualiser because the totals are computed from them;
    // without a base the model keeps its own values.
    CadreListe->Modele().DebutAnnee = grille.DebutAnnee;
    CadreListe->Modele().FinAnnee = grille.FinAnnee;
  }
  // The validation button follows the choice.
  TBVbsSkinButton* valider = BtnValider;
  // The callback is stored inside the zones object itself, so it holds plain pointers and owns
  // nothing.
  TRemplacementParZones* zones = Zones.get();
  zones->SurChoix = [valider, zones] { valider->setEnabled(zones->ChoixFait()); };
  CadreListe->Actualiser();
  // Comes after the filling, so the window opens with validation disabled whatever the filling
  // reported.
  valider->setEnabled(false);
  Disposer();
}

// Sizes the window from its contents, taking the wider of the list and the buttons. With the
// place-changing button the strip needs 220 + 200 + 24 = 444, more than the 374 of a teachers'
// list, so the client width is 456; without it that list decides and gives 386.
void TFicheSelectionRemplacant::Disposer() {
  const int largeurBoutons =
      fsrBouton * 2 + (BtnChangementPlace->isVisibleTo(this) ? 200 : 0) + fsrMarge * 4;
  const int largeur = std::max(CadreListe->LargeurNecessaire(), largeurBoutons) + 2 * fsrMarge;
  const int hauteur = CadreListe->HauteurNecessaire() + fsrBoutons + 2 * fsrMarge;
  SetClientWidth(largeur);
  SetClientHeight(hauteur);
  setMinimumWidth(width());
  const QRect c = contentsRect();
  PanelRemplacants->setGeometry(c.left() + fsrMarge, c.top() + fsrMarge, largeur - 2 * fsrMarge,
                                CadreListe->HauteurNecessaire());
  CadreListe->setGeometry(0, 0, PanelRemplacants->width(), PanelRemplacants->height());
  PanelBoutons->setGeometry(c.left(), PanelRemplacants->geometry().bottom() + 1, largeur, fsrBoutons);
  // Placed from the right edge: at width 456 validation starts at 340 and cancel at 224, clear of
  // the left button, which ends at 206.
  int x = largeur - fsrMarge - fsrBouton;
  BtnValider->setGeometry(x, 6, fsrBouton, 22);
  x -= fsrBouton + fsrMarge;
  BtnAnnuler->setGeometry(x, 6, fsrBouton, 22);
  BtnChangementPlace->setGeometry(fsrMarge, 6, 200, 22);
}

void TFicheSelectionRemplacant::PreparerPourCours(TNetBase* base, std::uint8_t genre, std::uint32_t remplacee,
                                                  std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
  Zones = std::make_unique<TRemplacementParZones>(base, genre, remplacee);
  Zones->PreparerPourCours(cours, semaines);
  BtnChangementPlace->setVisible(genre == GenreProfesseur);
  // The search on another start of the week: the extended window; its success closes this one.
  BtnChangementPlace->OnClick = [this, base, genre, remplacee, cours, semaines](QWidget*) {
    if (!ChercherAutrePlace) return;
    hide();
    // Lets the hiding take effect on screen before the extended window opens.
    QApplication::processEvents();
    switch (ChercherAutrePlace(base, cours, semaines, genre, remplacee)) {
      case TFicheSelectionRemplacantEtendu::ResultatValide:
        ModalResult = mrOk;
        close();
        break;
      case TFicheSelectionRemplacantEtendu::ResultatSansChanger:
        // Back at the course's own place: the choice cleared, the candidates evaluated again.
        if (CadreListe) {
          CadreListe->SelectionnerRessource(0);
          CadreListe->Actualiser();
        }
        BtnValider->setEnabled(false);
        show();
        break;
      // Any other answer counts as giving up and closes this window too.
      default:
        ModalResult = mrCancel;
        close();
    }
  };
  Preparer(base, genre);
}

// Returns false when the period holds no zone to replace. No list is built in that case, so the
// window must not be run.
bool TFicheSelectionRemplacant::PreparerPourPeriode(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                                                    std::uint8_t options, std::uint32_t premiere,
                                                    std::uint32_t derniere) {
  Zones = std::make_unique<TRemplacementParZones>(base, genre, ressource);
  const bool avecZones = Zones->PreparerPourPeriode(options, premiere, derniere);
  BtnChangementPlace->setVisible(false);
  if (avecZones) Preparer(base, genre);
  return avecZones;
}

bool TFicheSelectionRemplacant::ExecuterPourCours(TNetBase* base, std::uint8_t genre, std::uint32_t remplacee,
                                                  std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
  PreparerPourCours(base, genre, remplacee, cours, semaines);
  return Executer() == mrOk;
}

// False means either that there was nothing to replace, in which case no window appears, or that
// the user ended without a replacement being applied.
bool TFicheSelectionRemplacant::ExecuterPourPeriode(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                                                    std::uint8_t options, std::uint32_t premiere,
                                                    std::uint32_t derniere) {
  if (!PreparerPourPeriode(base, genre, ressource, options, premiere, derniere)) return false;
  return Executer() == mrOk;
}

// Without prepared zones there is nothing to apply, and the answer is cancel.
int TFicheSelectionRemplacant::Valider() {
  if (!Zones) return mrCancel;
  std::string erreur;
  const TIssueRemplacement fin = Zones->Appliquer(&erreur);
  if (fin == TIssueRemplacement::Echec)
    (void)AfficherMessage(false, TexteTraduit("FicSelectionRemplacantBug"), TexteTraduit("WinGrillModificationImpossible"),
                          5, MDBOk);
  // Only Applique gives OK; an outcome that is neither a failure nor an application cancels
  // without a message.
  return fin == TIssueRemplacement::Applique ? mrOk : mrCancel;
}

}  // namespace brevanor
