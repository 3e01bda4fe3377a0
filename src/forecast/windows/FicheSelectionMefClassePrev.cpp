/*
 * Lets the user tick MEFs in a list and type, for the ticked ones, a headcount per class, then
 * applies the choice when the dialog is accepted. ChoisirMefsClassesPrev creates the dialog, gives
 * the frame its base and classes, runs it and calls Appliquer on the frame's choice. Initialiser
 * builds the Mefs model and PreparerListe derives the columns, rows and size from it. The mouse,
 * edit and paint handlers then read or change that shared model and invalidate the list, so what
 * is drawn comes from the model and not from text stored in the cells.
 */
#include "forecast/windows/FicheSelectionMefClassePrev.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>

#include "kernel/Traduire.h"
#include "model/forecast/ClassesPrev.h"
#include "ui/kit/Images.h"
#include "ui/kit/Kit.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/kit/models/FormatsTexte.h"
#include "ui/kit/windows/Dialogues.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

namespace {

// The same two bounds, smcMinimum and smcMaximum, limit both the width and the height of the list.
constexpr int smcMarge = 3, smcDecalage = 2, smcMinimum = 200, smcMaximum = 600, smcHauteurRangee = 18;
constexpr const char* smcColMef = "ColMef";
constexpr const char* smcColEffectif = "ColEffectif";

QString smcTexte(std::string_view cle) { return QString::fromStdString(TraduireOuCle(cle)); }

// The key's translation formatted with one text (the key's own text when it does not fit).
QString smcFormate(std::string_view cle, const std::string& valeur) {
  std::string texte;
  try {
    TraduireFormat(cle, {TArgFormat(valeur)}, texte);
  } catch (const std::exception&) {
    texte = TraduireOuCle(cle);
  }
  return QString::fromStdString(texte);
}

}  // namespace

TFrameSelectionMefClassePrev::TFrameSelectionMefClassePrev(QWidget* parent) : TBVSkinFrame(parent) {
  // Built at once, whether the dialog loads the frame's resources or a test makes it alone.
  (void)ChargerRessource();
}

TFrameSelectionMefClassePrev::~TFrameSelectionMefClassePrev() = default;

bool TFrameSelectionMefClassePrev::ChargerRessource() {
  // The constructor has already built the list, so a later call returns here instead of creating a
  // second list and wiring the handlers twice.
  if (ListeMef != nullptr) return true;
  CocheVerte = ChargerImageRessource(TClasseGraphique::Png, "CocheVerte");
  ListeMef = new TBVSkinListe(this);
  ListeMef->setObjectName("ListeMef");
  ListeMef->SetZoKOptions(AvecModification);
  ListeMef->ListeInterne()->SetDefaultRowHeight(smcHauteurRangee);
  ListeMef->SurAccederAuPremier = [](QWidget*, TListCoord) { return true; };
  ListeMef->SurAvancer = [](QWidget*, TListCoord) { return true; };
  // The list never keeps a selection.
  ListeMef->SurSelection = [this](QWidget*) {
    // The count is tested first, so if clearing raises the selection event again, the nested call
    // finds nothing selected and stops.
    if (ListeMef->NombreLignesSelectionnees() > 0) ListeMef->ViderSelection();
  };
  // The hints of the headcount columns, the class's name in its own.
  ListeMef->SurAutoriserHint = [](QWidget*, int, const std::string&) { return true; };
  ListeMef->SurAccederHint = [this](QWidget*, int colonne, int, std::string&, int&) -> QString {
    const std::string nom = ListeMef->GetNomColonneAffichee(colonne);
    if (nom == smcColEffectif) return smcTexte("FicSelectionMefClassePrevHintColEff");
    // Columns count from 1 here, so the first class is column 3 and gives k = 0. Raising smaller
    // columns to 3 keeps the unsigned value from wrapping; column 1, the MEF column, also gets k =
    // 0 but is turned away by name on the next line.
    const std::size_t k = static_cast<std::size_t>(std::max(colonne, 3)) - 3;
    if (nom == smcColMef || Mefs == nullptr || k >= Mefs->Classes().size()) return {};
    return smcFormate("FicSelectionMefClassePrevHintColClasse", TClassePrev::Nom(Base, Mefs->Classes()[k]));
  };
  ListeMef->OnMouseUp = [this](QWidget*, Qt::MouseButton bouton, Qt::KeyboardModifiers, int x, int y) {
    if (bouton == Qt::LeftButton) ProtegerGestionnaire([&] { ListeMefMouseUp(x, y); });
  };
  return true;
}

// The base is kept as a plain pointer and read again whenever a class name is painted or hinted,
// so it must outlive the frame. Calling this again replaces the model, and with it the ticks and
// headcounts entered so far.
void TFrameSelectionMefClassePrev::Initialiser(TNetBase* base, const std::vector<std::uint32_t>& classes) {
  Base = base;
  Mefs = std::make_unique<TMefsClassesPrev>(base, classes, MefsClassesPrevTous);
  PreparerListe();
}

// Needs Mefs to be set. The old columns are removed first, so a second call does not add the class
// columns twice.
void TFrameSelectionMefClassePrev::PreparerListe() {
  TBVSkinListe& l = *ListeMef;
  l.SupprimerColonnes();
  l.SetFixedRows(1);
  l.SetFixedCols(0);
  const TPeintreCellule titre = [this](TZoKCustomList*, int c, int r, TListZoKDrawState, TRect& rect) {
    if (r == 0) PeindreTitre(c, rect);
  };
  const auto cellule = [this](TZoKCustomList*, int c, int r, TListZoKDrawState, TRect& rect) {
    PeindreCellule(c, r, rect);
  };
  l.AjouterColonne(smcColMef, LargeurMef, {}, {}, cellule, {}, titre);
  l.AjouterColonne(smcColEffectif, LargeurEffectif, {}, {}, cellule, {}, titre);
  l.SetColonneModifiable(smcColMef, false);
  l.SetColonneModifiable(smcColEffectif, false);
  for (std::size_t k = 0; k < Mefs->Classes().size(); ++k) {
    // The name carries the class's rank plus one: k = 0 gives ColEffectifClasse1. EditerEffectif
    // rebuilds the same name to find the column, so both must change together.
    const std::string nom = "ColEffectifClasse" + std::to_string(k + 1);
    l.AjouterColonne(nom, LargeurEffectif, {},
                     [this, k](TZoKCustomList*, int, int r, bool& continuer, TypeToucheDeValidation&) {
                       EditerEffectif(k, r, continuer);
                     },
                     cellule, {}, titre);
    l.SetColonneModifiable(nom, true);
  }
  // Row 0 holds the titles, so model lines start at row 1 and a grid row is passed to the model
  // unchanged.
  l.SetRowCount(1 + static_cast<int>(Mefs->NombreLignes()));
  // A needed width of 150 becomes 200 and one of 750 becomes 600.
  const int largeur = std::clamp(l.LargeurNecessaire(), smcMinimum, smcMaximum);
  const int hauteur = std::clamp(l.HauteurNecessaire(), smcMinimum, smcMaximum);
  l.setGeometry(0, 0, largeur, hauteur);
  resize(largeur, hauteur);
  // The frame may stand alone without a dialog; then only the list and the frame are resized.
  if (TBVCustomBoiteDeDialogue* d = BoiteDeDialogueParente(this)) {
    d->SetClientWidth(largeur);
    d->SetClientHeight(hauteur);
  }
  l.Invalidate();
}

void TFrameSelectionMefClassePrev::ListeMefMouseUp(int x, int y) {
  if (Mefs == nullptr || ListeMef->ListeInterne() == nullptr) return;
  const TListCoord c = ListeMef->ListeInterne()->PositionCellule(x, y);
  // PositionCellule counts columns from 0 and the name lookup from 1, hence the + 1. A click
  // anywhere in the MEF cell toggles the line, not just one on the tick's square; the title row is
  // ignored.
  if (c.Y < 1 || ListeMef->GetNomColonneAffichee(c.X + 1) != smcColMef) return;
  Mefs->BasculerChoix(static_cast<std::size_t>(c.Y));
  ListeMef->Invalidate();
}

void TFrameSelectionMefClassePrev::EditerEffectif(std::size_t rangClasse, int rangee, bool& continuer) {
  continuer = false;
  const TLigneMefClassesPrev* ligne = Mefs != nullptr && rangee >= 1 ? Mefs->Ligne(static_cast<std::size_t>(rangee)) : nullptr;
  // A headcount can be typed only on a ticked line, although the column itself is declared
  // modifiable.
  if (ligne == nullptr || !ligne->Choisi) return;
  TBVSkinListe& l = *ListeMef;
  const std::string nom = "ColEffectifClasse" + std::to_string(rangClasse + 1);
  const int c = l.NumeroColonneAffichee(l.GetRangColonneNommee(nom));
  QString texte = QString::fromStdString(Mefs->TexteEffectifClasse(static_cast<std::size_t>(rangee), rangClasse));
  TypeToucheDeValidation touche = tvAucune;
  // texte goes in with the current headcount and comes back with the typed one; when the editor
  // returns false the model is left untouched.
  if (!EditerCelluleTexte(l.ListeInterne(), 0, c, rangee, 4, true, false, nullptr, touche, texte)) return;
  // An entry the model refuses only beeps, and the repaint below shows the model's text again.
  if (!Mefs->SaisirEffectif(static_cast<std::size_t>(rangee), rangClasse, texte.toStdString())) QApplication::beep();
  l.Invalidate();
}

void TFrameSelectionMefClassePrev::PeindreTitre(int colonne, TRect& rect) {
  QPainter* p = ListeMef->Canevas();
  if (p == nullptr || Mefs == nullptr) return;
  const std::string nom = ListeMef->GetNomColonneAffichee(colonne + 1);
  p->save();
  QFont gras = p->font();
  gras.setBold(true);
  p->setFont(gras);
  if (nom == smcColMef) {
    const int carre = rect.Hauteur();
    if (!CocheVerte.isNull())
      p->drawImage(QPoint(rect.Left + (carre - CocheVerte.width()) / 2, rect.Top + (carre - CocheVerte.height()) / 2),
                   CocheVerte);
    TRect reste = rect;
    reste.Left += carre;
    DessinerTexteCellule(*p, reste, smcMarge, smcDecalage, smcTexte("FicSelectionMefClassePrevTitreMEF"), DT_CENTER);
  } else if (nom == smcColEffectif) {
    DessinerTexteCellule(*p, rect, smcMarge, smcDecalage, smcTexte("FicSelectionMefClassePrevTitreColEff"), DT_CENTER);
  } else {
    // Columns count from 0 here, unlike in the hint handler, so column 2 is the first class.
    const std::size_t k = static_cast<std::size_t>(colonne) - 2;
    const std::string classe = k < Mefs->Classes().size() ? TClassePrev::Nom(Base, Mefs->Classes()[k]) : std::string();
    DessinerTexteCellule(*p, rect, smcMarge, smcDecalage, smcFormate("FicSelectionMefClassePrevTitreColClasse", classe),
                         DT_CENTER);
  }
  p->restore();
}

void TFrameSelectionMefClassePrev::PeindreCellule(int colonne, int rangee, TRect& rect) {
  QPainter* p = ListeMef->Canevas();
  const TLigneMefClassesPrev* ligne = Mefs != nullptr && rangee >= 1 ? Mefs->Ligne(static_cast<std::size_t>(rangee)) : nullptr;
  if (p == nullptr || ligne == nullptr) return;
  const std::string nom = ListeMef->GetNomColonneAffichee(colonne + 1);
  const QColor fond = VersQColor(TBVSkinListe::CouleurFondSkinListe(ListeMef->ListeInterne()));
  p->save();
  if (nom == smcColMef) {
    // The tick's square on white, then the code and the label on the list's background.
    const int carre = rect.Hauteur();
    const QRect rCarre(rect.Left, rect.Top, carre, rect.Hauteur());
    p->fillRect(rCarre, Qt::white);
    if (ligne->Choisi && !CocheVerte.isNull())
      p->drawImage(QPoint(rCarre.left() + (carre - CocheVerte.width()) / 2,
                          rCarre.top() + (carre - CocheVerte.height()) / 2),
                   CocheVerte);
    TRect code = rect, libelle = rect;
    code.Left += carre;
    code.Right = std::min(rect.Right, code.Left + LargeurCode);
    libelle.Left = code.Right;
    p->fillRect(VersQRect(TRect{code.Left, rect.Top, rect.Right, rect.Bottom}), fond);
    // The label is cut at its first space: "123 ABC DEF" paints 123 as the code and ABC DEF as the
    // label. Without a space the whole text goes in the code part.
    const auto espace = ligne->Libelle.find(' ');
    DessinerTexteCelluleSansFond(*p, code, 5, smcDecalage, QString::fromStdString(ligne->Libelle.substr(0, espace)), 0);
    if (espace != std::string::npos)
      DessinerTexteCelluleSansFond(*p, libelle, 2, smcDecalage, QString::fromStdString(ligne->Libelle.substr(espace + 1)),
                                   0);
  } else if (nom == smcColEffectif) {
    p->fillRect(VersQRect(rect), fond);
    DessinerTexteCelluleSansFond(*p, rect, 2, smcDecalage,
                                 QString::fromStdString(Mefs->TexteEffectifMEF(static_cast<std::size_t>(rangee))),
                                 DT_RIGHT);
  } else {
    const std::size_t k = static_cast<std::size_t>(colonne) - 2;
    // Only unticked lines get the list's background here, which sets them apart from the lines
    // open to editing.
    if (!ligne->Choisi) p->fillRect(VersQRect(rect), fond);
    DessinerTexteCellule(*p, rect, 2, smcDecalage,
                         QString::fromStdString(Mefs->TexteEffectifClasse(static_cast<std::size_t>(rangee), k)),
                         DT_RIGHT);
  }
  p->restore();
}

// Returns true only when the dialog was accepted and Appliquer raised no refusal. False therefore
// covers a missing base, an empty class list, a cancelled dialog and a refused choice alike.
bool ChoisirMefsClassesPrev(TNetBase* base, const std::vector<std::uint32_t>& classes) {
  if (base == nullptr || classes.empty()) return false;
  constexpr TBVBDBoutons okAnnuler = BoutonBD(BVBOK) | BoutonBD(BVBCancel);
  const std::unique_ptr<TBVCustomBoiteDeDialogue> d(TBVCustomSkinBoiteDeDialogue::Creer(
      nullptr, nullptr, &ClasseCadre<TFrameSelectionMefClassePrev>, smcTexte("FicSelectionMefClassePrevChoixMef"),
      okAnnuler));
  auto* cadre = dynamic_cast<TFrameSelectionMefClassePrev*>(d->Cadre());
  if (cadre == nullptr) return false;
  // Must come before Executer, since it fills the list and gives the dialog its size.
  cadre->Initialiser(base, classes);
  const int bouton = d->Executer();
  if (ResultatDuBouton(d.get(), bouton) != ResultatDuBouton(d.get(), BVBOK)) return false;
  // The frame is still reached through the dialog held by d, so the choice has to be applied
  // before d goes out of scope. An empty text means success; otherwise it is the message shown to
  // the user.
  const std::string refus = cadre->Choix()->Appliquer();
  if (refus.empty()) return true;
  QApplication::beep();
  AfficherMessage(false, refus, {}, 0, MDBOk);
  return false;
}

bool ChoisirMefsClassePrev(TNetBase* base, std::uint32_t classe) { return ChoisirMefsClassesPrev(base, {classe}); }

}  // namespace brevanor
