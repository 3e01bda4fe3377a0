/*
 * Builds the frame where a user settles which class part each undetermined student joins, and the
 * boxes that the automatic filling of groups runs through. ChargerRessource creates the controls,
 * then Initialiser binds them to one group's filler and sizes frame and dialog; painting and
 * clicks come after. The frame keeps no choice of its own: the cells ask the filler at each paint,
 * and a click changes the filler and repaints. ChoisirPartiesIndetermines wraps the frame in a
 * modal dialog, and DialoguesRemplissageKit hands that dialog and the message boxes to the model
 * as callbacks, which RemplirGroupesSelectionnes passes on.
 */
#include "ui/coursedialogs/FicheRemplissageGroupes.h"

#include <QFont>
#include <QPainter>
#include <QResizeEvent>
#include <memory>

#include "kernel/Traduire.h"
#include "model/courses/ElevesRecherche.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "ui/coursedialogs/EditConfigFicheCours.h"
#include "ui/kit/Images.h"
#include "ui/kit/UtilitairesFenetres.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/engine/FenetresMoteur.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/windows/MessagesAvecDelai.h"
#include "ui/kit/windows/MessagesOptions.h"

namespace brevanor {

namespace {

// The frame and panel sizes here are only starting values that Initialiser replaces with measured
// ones; the margin, row height and column widths stay in force.
constexpr int rgLargeur = 320, rgHauteur = 240, rgHauteurPanneau = 39, rgMarge = 4, rgHauteurRangee = 18;
constexpr int rgLargeurEleves = 150, rgLargeurPartie = 100;
constexpr const char* rgColonneEleves = "ColEleves";

QString rgTexte(const std::string& t) { return QString::fromStdString(t); }

}  // namespace

TFrameChoixPartieEleve::TFrameChoixPartieEleve(QWidget* parent) : TBVSkinFrame(parent) {}

// Creates the controls without any data: rows, columns and final geometry need a filler, so they
// wait for Initialiser.
bool TFrameChoixPartieEleve::ChargerRessource() {
  resize(rgLargeur, rgHauteur);
  CocheVerte = ChargerImageRessource(TClasseGraphique::Png, "CocheVerte");
  PanelExplication = CreerControleNomme<TZoKPanel>(this, "PanelExplication", QRect(0, 0, rgLargeur, rgHauteurPanneau));
  PanelExplication->SetBevelOuter(bvNone);
  LabelExplication = CreerControleNomme<TBVLabel>(PanelExplication, "LabelExplication",
                                                  QRect(rgMarge, 0, rgLargeur - 2 * rgMarge, rgHauteurPanneau));
  LabelExplication->setWordWrap(true);
  LabelExplication->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  LabelExplication->SetCaption(rgTexte(TraduireOuCle("FrameChoixPartieDEleveExplication")));

  FListeChoix = new TBVSkinListe(this);
  FListeChoix->setObjectName("FListeChoix");
  FListeChoix->SetScrollBars(ssNone);
  // No row selection: a click acts on one cell, found from its coordinates in ListeMouseUp.
  FListeChoix->SetZoKOptions(AvecModification | SansSelection);
  FListeChoix->ListeInterne()->SetDefaultRowHeight(rgHauteurRangee);
  FListeChoix->ListeInterne()->Editable = false;
  FListeChoix->OnMouseUp = [this](QWidget*, Qt::MouseButton bouton, Qt::KeyboardModifiers, int x, int y) {
    if (bouton == Qt::LeftButton) ProtegerGestionnaire([&] { ListeMouseUp(x, y); });
  };
  return true;
}

// Can be called again for another group, since the columns are removed and the row count set anew.
// The filler is kept by address and read at each paint and click, so it must outlive the use of
// the frame.
void TFrameChoixPartieEleve::Initialiser(TNetBase* base, TRemplissageAutomatiqueGroupe& remplisseur) {
  Base = base;
  Remplisseur = &remplisseur;
  // Parts and students are copied once, so that a column or row index keeps its meaning while
  // choices change in the filler. List column i + 1 shows ColonnesParties[i], because column 0
  // holds the student names.
  ColonnesParties.assign(remplisseur.PartiesAutomatiques().begin(), remplisseur.PartiesAutomatiques().end());
  LignesEleves = remplisseur.Indetermines();

  FListeChoix->SupprimerColonnes();
  FListeChoix->SetFixedRows(LignesFixes);
  FListeChoix->SetFixedCols(1);
  const auto cellule = [this](TZoKCustomList* l, int c, int r, TListZoKDrawState, TRect& rect) {
    PeindreCellule(l, c, r, rect);
  };
  const auto titre = [this](TZoKCustomList* l, int c, int r, TListZoKDrawState, TRect& rect) {
    PeindreTitre(l, c, r, rect);
  };
  FListeChoix->AjouterColonne(rgColonneEleves, rgLargeurEleves, {}, {}, cellule, {}, titre);
  // Names are numbered from 1 like the list columns: ColPartie1 is list column 1 and shows
  // ColonnesParties[0].
  for (std::size_t i = 1; i <= ColonnesParties.size(); ++i)
    FListeChoix->AjouterColonne("ColPartie" + std::to_string(i), rgLargeurPartie, {}, {}, cellule, {}, titre);
  FListeChoix->SetRowCount(LignesFixes + static_cast<int>(LignesEleves.size()));

  // The order matters: the columns give the width, the width decides how the explanation wraps,
  // and the wrapped height tells where the list starts. The label height is kept at 1 or more.
  const int largeur = FListeChoix->LargeurNecessaire();
  const int hauteurLibelle = std::max(LabelExplication->HauteurNaturelle(largeur - 2 * rgMarge), 1);
  PanelExplication->setGeometry(0, 0, largeur + 2 * rgMarge, hauteurLibelle);
  LabelExplication->setGeometry(rgMarge, 0, largeur - 2 * rgMarge, hauteurLibelle);
  const int hauteurListe = FListeChoix->HauteurNecessaire();
  FListeChoix->setGeometry(rgMarge, hauteurLibelle + rgMarge, largeur, hauteurListe);
  // With a list 350 wide and 90 high under a 30 high label, the client area is 350 + 8 = 358 by 90
  // + 4 + 30 + 4 = 128.
  const int largeurClient = largeur + 2 * rgMarge, hauteurClient = hauteurListe + rgMarge + hauteurLibelle + rgMarge;
  resize(largeurClient, hauteurClient);
  // Outside a dialog there is no caption or client area to set, and the frame only sizes itself.
  if (TBVCustomBoiteDeDialogue* d = BoiteDeDialogueParente(this)) {
    d->SetCaption(rgTexte(TraduireOuCle("FrameChoixPartieDEleveTitre") + " " +
                          TAccesGroupes::GetNom(base, remplisseur.Groupe())));
    d->SetClientWidth(largeurClient);
    d->SetClientHeight(hauteurClient);
  }
  FListeChoix->Invalidate();
}

void TFrameChoixPartieEleve::PeindreTitre(TZoKCustomList* liste, int colonne, int ligne, TRect& rect) {
  QPainter* p = liste->Canevas();
  if (p == nullptr) return;
  QFont gras = p->font();
  gras.setBold(true);
  p->setFont(gras);
  // The student column has no class to name, so its title is written once instead of per header
  // row.
  if (colonne == 0) {
    // Once for both header rows, in the lower one: the line between them would cross it.
    if (ligne == LignesFixes - 1)
      DessinerTexteCelluleSansFond(*p, rect, 4, 0, rgTexte(TraduireOuCle("FrameChoixPartieDEleveEleves")),
                                   DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    return;
  }
  const std::size_t i = static_cast<std::size_t>(colonne - 1);
  if (i >= ColonnesParties.size()) return;
  const std::uint32_t partie = ColonnesParties[i];
  // Header row 0 names the part's class between angle brackets, row 1 the part itself.
  const std::string texte = ligne == 0 ? "<" + TAccesPartiesDeClasse::NomClasseTexte(Base, partie) + ">"
                                       : TAccesPartiesDeClasse::GetNomFormate(Base, partie, 0);
  DessinerTexteCelluleSansFond(*p, rect, 2, 0, rgTexte(texte), DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void TFrameChoixPartieEleve::PeindreCellule(TZoKCustomList* liste, int colonne, int ligne, TRect& rect) {
  QPainter* p = liste->Canevas();
  // Data rows start below the two header rows: list row 2 is student 0, and rows 0 and 1 give a
  // negative n and are left to PeindreTitre.
  const int n = ligne - LignesFixes;
  if (p == nullptr || Remplisseur == nullptr || n < 0 || n >= static_cast<int>(LignesEleves.size())) return;
  const std::uint32_t eleve = LignesEleves[static_cast<std::size_t>(n)];
  if (colonne == 0) {
    DessinerTexteCelluleSansFond(*p, rect, 4, 0, rgTexte(eleve::GetNomPrenom(Base, eleve)),
                                 DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    return;
  }
  const std::size_t i = static_cast<std::size_t>(colonne - 1);
  if (i >= ColonnesParties.size()) return;
  const std::uint32_t partie = ColonnesParties[i];
  // A part the student cannot join is greyed and left at once, so it never shows a tick.
  if (!Remplisseur->EstCandidatPossible(partie, eleve)) {
    p->fillRect(VersQRect(rect), VersQColor(clBtnFace));
    return;
  }
  // Asked of the filler at each paint, so a repaint is enough to show a changed choice. The tick
  // is centred by halving the space left: a 16 wide image in a 100 wide cell starts 42 from its
  // left edge.
  if (Remplisseur->EstPartieChoisie(partie, eleve) && !CocheVerte.isNull())
    p->drawImage(QPoint(rect.Left + (rect.Largeur() - CocheVerte.width()) / 2,
                        rect.Top + (rect.Hauteur() - CocheVerte.height()) / 2),
                 CocheVerte);
}

// Uses the same index shifts as the painting: a click on list column 2, row 3 means
// ColonnesParties[1] and LignesEleves[1]. The header rows and the name column give a negative
// index and do nothing.
void TFrameChoixPartieEleve::ListeMouseUp(int x, int y) {
  if (Remplisseur == nullptr) return;
  const TListCoord c = FListeChoix->ListeInterne()->PositionCellule(x, y);
  const int n = c.Y - LignesFixes;
  const int i = c.X - 1;
  if (n < 0 || n >= static_cast<int>(LignesEleves.size()) || i < 0 || i >= static_cast<int>(ColonnesParties.size()))
    return;
  // The rules of the choice are the model's; the list is repainted only when it reports a change.
  if (BasculerChoixPartie(*Remplisseur, LignesEleves[static_cast<std::size_t>(n)],
                          ColonnesParties[static_cast<std::size_t>(i)]))
    FListeChoix->Invalidate();
}

// The clicks change the filler while the dialog is open and nothing here undoes them, so the
// caller must go by the returned value to know whether the choices were accepted.
bool ChoisirPartiesIndetermines(TNetBase* base, TRemplissageAutomatiqueGroupe& remplisseur, const std::string& titre) {
  constexpr TBVBDBoutons okAnnuler = BoutonBD(BVBOK) | BoutonBD(BVBCancel);
  const std::unique_ptr<TBVCustomBoiteDeDialogue> d(TBVCustomSkinBoiteDeDialogue::Creer(
      nullptr, SkinDialoguesCours(), &ClasseCadre<TFrameChoixPartieEleve>, rgTexte(titre), okAnnuler));
  auto* cadre = dynamic_cast<TFrameChoixPartieEleve*>(d->Cadre());
  if (cadre == nullptr) return false;
  cadre->Initialiser(base, remplisseur);
  const int bouton = d->Executer();
  // Both sides go through the same conversion, so the button code is never compared directly with
  // a modal result.
  return ResultatDuBouton(d.get(), bouton) == ResultatDuBouton(d.get(), BVBOK);
}

// The callbacks hold the base by address, which must stay valid as long as the returned structure
// is used.
TDialoguesRemplissage DialoguesRemplissageKit(TNetBase* base, bool afficherConfirmations) {
  TDialoguesRemplissage d;
  d.Confirmer = [afficherConfirmations](const std::string& texte) {
    if (!afficherConfirmations) return true;
    return AfficherMessageAvecDelai(texte, {}, 0, 1, MDBYes | MDBNo) == mrYes;
  };
  d.ChoisirIndetermines = [base](TRemplissageAutomatiqueGroupe& r, const std::string& titre) {
    return ChoisirPartiesIndetermines(base, r, titre);
  };
  d.Informer = [](const std::string& titre, const std::string& texte) {
    (void)AfficherMessageAvecDelai(texte, titre, 0, 3, MDBOk);
  };
  d.InformerAvecCase = [](const std::string& titre, const std::string& texte, const std::string& legende) {
    // No check box at all for an empty caption.
    TypeTableauCheckBox cases{};
    cases[0].Texte = rgTexte(legende);
    // With an empty caption the count is 0, and the result is false without reading the box's
    // state.
    const int nombre = legende.empty() ? 0 : 1;
    (void)AfficherMessageNCheckBox(rgTexte(titre), rgTexte(texte).replace("\r\n", "\n"), cases, nombre, true, MDBOk, 3);
    return nombre == 1 && cases[0].Coche;
  };
  return d;
}

// Selection, reading and writing stay with the model: this only supplies the window-based
// callbacks, and the two output vectors are passed through untouched.
bool RemplirGroupesSelectionnes(TNetBase* base, const std::set<std::uint32_t>& groupes, bool consultation,
                                bool afficherConfirmations, std::vector<std::uint32_t>& remplis,
                                std::vector<std::uint32_t>& aExtraire) {
  return RemplirGroupesAutomatiquement(base, groupes, DialoguesRemplissageKit(base, afficherConfirmations), consultation,
                                       remplis, aExtraire);
}

}  // namespace brevanor
