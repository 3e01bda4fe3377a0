/*
 * Paints the meeting table and keeps it in step with the base's ContexteRencontres, which holds
 * the grouping choice, the current class and the flag saying that the table is on display.
 * Actualiser is the path from data to screen: it checks for a session message, fills Donnees,
 * rebuilds the list's columns around painting callbacks, then lets AppliquerNiveau size them and
 * Disposer place the controls. The callbacks read Donnees by index while painting, so columns and
 * rows have to be rebuilt whenever Donnees is refilled. The last functions register the form by
 * class name, along with the object that answers the menus.
 */
#include "meetings/ui/meetings/FicheTableRencontre.h"

#include <QPainter>
#include <QPolygon>
#include <stdexcept>

#include "app/application/menus/EtatMenusBase.h"
#include "kernel/Traduire.h"
#include "meetings/ui/councils/models/ContexteSessionsConseil.h"
#include "meetings/ui/meetings/FicheChoixSessionRencontre.h"
#include "meetings/ui/meetings/FicheGrilleRencontre.h"
#include "meetings/ui/meetings/FicheRencontre.h"
#include "meetings/ui/meetings/models/ContexteRencontres.h"
#include "model/courses/Professeurs.h"
#include "model/meetings/Rencontres.h"
#include "model/reference/OutilDuree.h"
#include "model/people/Salles.h"
#include "print/lists/meetings/ImpressionsRencontresImp.h"
#include "ui/kit/Kit.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor {

namespace {
constexpr const char* ftrClasse = "TFicheTableRencontre";
QString ftrTexte(const std::string& t) { return QString::fromStdString(t); }
// Null while the skin has no inner list; each painter below tests for it before drawing.
QPainter* ftrCanevas(TBVSkinListe* l) { return l->ListeInterne() != nullptr ? l->ListeInterne()->Canevas() : nullptr; }
}  // namespace

// The controls are children of Panneau rather than of the form, so they follow the panel when a
// host takes it. Members are initialised in declaration order, so Panneau has to stay declared
// ahead of the controls that take it as parent.
TFicheTableRencontre::TFicheTableRencontre(TNetBase* base, QWidget* parent)
    : TFormAffichageZOK(parent),
      Panneau(new TPanneauGrilleRencontre(this)),
      LabelMessage(new TBVLabel(Panneau)),
      PanelTitreTableau(new TBVSkinPanelTitre(Panneau)),
      ChoixSession(new TFicheChoixSessionRencontre(base, false, nullptr, Panneau)),
      CheckBoxRegroupement(new TBVSkinCheckBox(Panneau)),
      TableRencontre(new TBVSkinListe(Panneau)),
      Base(base) {
  // The layout hangs on the panel's own resizing, because a lent panel changes size without the
  // form's resizeEvent being involved.
  Panneau->SurRedimensionnement = [this] { Disposer(); };
  PanelTitreTableau->SetTypeTitre(TT_Principal);
  PanelTitreTableau->SetCaption(ftrTexte(TraduireOuCle("FicAffTableRencontreTableauRencontres")));
  CheckBoxRegroupement->SetCaption(ftrTexte(TraduireOuCle("FicAffTableRencontreRegrouperParSalle")));
  CheckBoxRegroupement->OnClick = [this](QWidget*) {
    // The context is the reference, not the box: a click that leaves the box equal to the context
    // changes nothing, so the grouping cannot be turned over twice for one change.
    if (CheckBoxRegroupement->Checked() != ContexteRencontres(Base).RegrouperParSalle) InverserRegroupement();
  };
  TBVSkinListe* l = TableRencontre;
  l->SurAccederAuPremier = [](QWidget*, TListCoord) { return true; };
  l->SurAvancer = [](QWidget*, TListCoord) { return true; };
  l->SurAfficherInfos = [](QWidget*) {};
  l->SetZoKOptions(TZoKOptions{});
  // PeindreLigne stacks two texts in a row, so a height of 28 leaves about 14 for each.
  if (TZoKStringList* interne = l->ListeInterne()) interne->SetDefaultRowHeight(28);
  QFont f = LabelMessage->font();
  f.setBold(true);
  LabelMessage->setFont(f);
  resize(700, 400);
}

TFicheTableRencontre::~TFicheTableRencontre() = default;

void TFicheTableRencontre::Entrer() {
  // Set before the refresh; the menus read this flag through TRencontresMenus until Sortir clears
  // it.
  ContexteRencontres(Base).TableRencontreAffichee = true;
  Actualiser(0);
  MasquerFicheRencontreProgramme();
}

void TFicheTableRencontre::Sortir() { ContexteRencontres(Base).TableRencontreAffichee = false; }

void TFicheTableRencontre::InverserRegroupement() {
  // A reference into the context, so the new choice outlives this form and Actualiser reads it
  // back from there.
  bool& r = ContexteRencontres(Base).RegrouperParSalle;
  r = !r;
  Actualiser(0);
}

// The size argument is left untouched. The level is brought into 1 to 7 (0 becomes 1, 9 becomes 7)
// before it serves to look up column widths, and columns already built are resized at once without
// reading the data again.
void TFicheTableRencontre::GetTailleNecessaire(const TInfosDisposition& disposition, QSize&) {
  Niveau = std::clamp<int>(disposition.NiveauLargeur, 1, 7);
  TaillePolice = disposition.TaillePolice;
  AppliquerNiveau();
}

// Applies the stored level and font size to whatever columns exist. Widths are set by column name,
// and a name the list does not know is skipped, which lets this run before the first Actualiser
// has built any column. It ends with Disposer because the table's own width follows from its
// columns.
void TFicheTableRencontre::AppliquerNiveau() {
  TBVSkinListe* l = TableRencontre;
  // A size of 0, the initial value, keeps the fonts as they are.
  if (TaillePolice > 0)
    for (QWidget* w : {static_cast<QWidget*>(l), static_cast<QWidget*>(l->ListeInterne())}) {
      if (w == nullptr) continue;
      QFont f = w->font();
      f.setPointSize(TaillePolice);
      w->setFont(f);
    }
  if (l->NumeroColonne("1") > 0) l->SetLargeurColonneNommee("1", LargeurColonneTableRencontres(true, Niveau));
  for (std::size_t k = 0; k < Donnees.Colonnes().size(); ++k) {
    // Column "1" holds the students, so data column k is named k + 2: the first teacher column, k
    // = 0, is "2". PeindreEnTete reverses this rule.
    const std::string nom = std::to_string(k + 2);
    if (l->NumeroColonne(nom) > 0) l->SetLargeurColonneNommee(nom, LargeurColonneTableRencontres(false, Niveau));
  }
  Disposer();
}

QWidget* TFicheTableRencontre::ControlePrincipal() { return Panneau; }

// Shown on its own (not lent), the form's panel fills it.
void TFicheTableRencontre::resizeEvent(QResizeEvent* e) {
  TFormAffichageZOK::resizeEvent(e);
  if (Panneau->parentWidget() == this) Panneau->setGeometry(rect());
}

// Places the controls from top to bottom in the panel. The message takes the whole area under the
// title, which it can share with the table because Actualiser shows one or the other. Heights are
// held at 0 or more for a panel smaller than its fixed parts.
void TFicheTableRencontre::Disposer() {
  const int w = Panneau->width(), titre = 20;
  PanelTitreTableau->setGeometry(0, 0, w, titre);
  LabelMessage->setGeometry(0, titre + 5, w, std::max(0, Panneau->height() - titre - 5));
  ChoixSession->setGeometry(5, titre + 5, std::max(0, w - 10), 30);
  // With a title of 20, the chooser runs from 25 to 55, the box starts at 60 and the table at 95.
  const int coche = titre + 5 + 30 + 5;
  CheckBoxRegroupement->setGeometry(0, coche, 200, 20);
  // 10 pixels of spacing above the table, no wider than its columns need.
  const int haut = coche + 20 + 5 + 10;
  TableRencontre->setGeometry(0, haut, std::min(w, TableRencontre->LargeurNecessaire()), std::max(0, Panneau->height() - haut));
}

// Rebuilds everything from the context; the option is ignored.
void TFicheTableRencontre::Actualiser(std::uint8_t) {
  const std::string message = MessageAucuneSessionRencontre(Base);
  LabelMessage->SetCaption(ftrTexte(message));
  LabelMessage->setVisible(!message.empty());
  TableRencontre->setVisible(message.empty());
  CheckBoxRegroupement->setVisible(message.empty());
  CheckBoxRegroupement->SetCoche(ContexteRencontres(Base).RegrouperParSalle);
  ChoixSession->Montrer();
  // With a message on display, Donnees and the columns keep their former contents behind the
  // hidden table.
  if (!message.empty()) return;
  const TContexteRencontres& c = ContexteRencontres(Base);
  // Donnees has to be filled before the columns are added, since their number comes from it.
  Donnees.Remplir(Base, SessionRencontreCourante(Base), c.ClasseRencontreCourante, c.RegrouperParSalle);
  TBVSkinListe* l = TableRencontre;
  l->SupprimerColonnes();
  // Grouped, the header needs a row for rooms and one for teachers; otherwise a single row holds
  // both, split at half height.
  const int fixes = c.RegrouperParSalle ? 2 : 1;
  const TPeintreCellule entete = [this](TZoKCustomList*, int col, int r, TListZoKDrawState, TRect& rect) {
    PeindreEnTete(col, r, rect);
  };
  l->AjouterColonne("1", 120, {}, {},
                    [this](TZoKCustomList*, int, int r, TListZoKDrawState, TRect& rect) { PeindreLigne(r, rect); }, {},
                    entete);
  for (std::size_t k = 0; k < Donnees.Colonnes().size(); ++k)
    l->AjouterColonne(std::to_string(k + 2), 80, {}, {},
                      [this, k](TZoKCustomList*, int, int r, TListZoKDrawState, TRect& rect) { PeindreCellule(k, r, rect); },
                      {}, entete);
  l->SetFixedRows(fixes);
  l->InitialiserLignes(static_cast<int>(Donnees.Lignes().size()), 1, 0);
  // The widths 120 and 80 given above are provisional; this replaces them with those of the
  // current level.
  AppliquerNiveau();
  l->Invalidate();
}

void TFicheTableRencontre::PeindreEnTete(int colonne, int ligne, TRect& rect) {
  QPainter* p = ftrCanevas(TableRencontre);
  if (p == nullptr) return;
  QFont f = p->font();
  f.setBold(true);
  // The painter is shared with the other cells, so its font is saved here and put back at the end.
  const QFont avant = p->font();
  p->setFont(f);
  const bool groupe = ContexteRencontres(Base).RegrouperParSalle;
  const std::string nom = TableRencontre->GetNomColonneAffichee(colonne + 1);
  // The column's name, not its painted position, leads back to the data: "4" gives k = 2, while
  // "1" and an unnamed column give -1, the students' column.
  const int k = nom.empty() ? -1 : std::stoi(nom) - 2;
  if (k < 0) {
    // When grouped, the second header row of this column stays empty.
    if (ligne == 0) DessinerTexteCellule(*p, rect, 2, 5, ftrTexte(TraduireOuCle("FicAffTableRencontreElevesParents")), DT_CENTER);
  } else if (static_cast<std::size_t>(k) < Donnees.Colonnes().size()) {
    const TColonneTableRencontres& c = Donnees.Colonnes()[static_cast<std::size_t>(k)];
    std::string salle = TAccesSalles::GetNom(Base, c.Salle);
    if (groupe && ligne == 0) {
      if (salle.empty()) salle = TraduireOuCle("FicAffTableRencontreSansSalle");
      // One header over the neighbouring columns of the same room.
      const auto [avantK, apresK] = Donnees.MemeSalleAutour(static_cast<std::size_t>(k));
      // One pixel is added for the line between columns. With columns 80 wide, one neighbour
      // before and two after, the rectangle grows by 81 to the left and 162 to the right. This
      // relies on the equal widths set by AppliquerNiveau: each column of the room then computes
      // the same rectangle and the name falls in the same place whichever is painted.
      const int w = rect.Largeur() + 1;
      TRect large = rect;
      large.Left = std::max(0, rect.Left - w * avantK);
      large.Right = std::min(TableRencontre->ListeInterne()->width(), rect.Right + w * apresK);
      DessinerTexteCellule(*p, large, 2, 5, ftrTexte(salle), DT_CENTER);
    } else if (groupe) {
      DessinerTexteCellule(*p, rect, 2, 5, ftrTexte(TAccesProfesseurs::GetNom(Base, c.Professeur)), DT_CENTER);
    } else {
      TRect haut = rect, bas = rect;
      haut.Bottom = bas.Top = rect.Top + rect.Hauteur() / 2;
      DessinerTexteCellule(*p, haut, 2, 2, ftrTexte(TAccesProfesseurs::GetNom(Base, c.Professeur)), DT_CENTER);
      DessinerTexteCellule(*p, bas, 2, 2, ftrTexte(salle), DT_CENTER);
    }
  }
  p->setFont(avant);
}

void TFicheTableRencontre::PeindreLigne(int ligne, TRect& rect) {
  QPainter* p = ftrCanevas(TableRencontre);
  // Rows count from the top of the list, headers included: when grouped, row 2 is the first
  // student, otherwise row 1 is.
  const int rang = ligne - TableRencontre->FixedRows();
  if (p == nullptr || rang < 0 || rang >= static_cast<int>(Donnees.Lignes().size())) return;
  const TLigneTableRencontres& l = Donnees.Lignes()[static_cast<std::size_t>(rang)];
  TJeuxCouleurs jeu;
  TBVSkinListe::JeuxCouleursListe(TableRencontre->ListeInterne(), jeu);
  p->fillRect(VersQRect(rect), VersQColor(jeu.Light));
  TRect haut = rect, bas = rect;
  haut.Bottom = bas.Top = rect.Top + rect.Hauteur() / 2;
  const QFont avant = p->font();
  QFont f = avant;
  f.setBold(true);
  p->setFont(f);
  DessinerTexteCellule(*p, haut, 2, 1, ftrTexte(l.TexteEleve), 0);
  f.setBold(false);
  f.setPointSize(8);
  p->setFont(f);
  DessinerTexteCellule(*p, bas, 2, 1,
                       ftrTexte(TexteCoupe(CiviliteNomResponsable(Base, l.Responsable1), 20) + " " +
                                TexteCoupe(CiviliteNomResponsable(Base, l.Responsable2), 20)),
                       0);
  p->setFont(avant);
}

void TFicheTableRencontre::PeindreCellule(std::size_t colonne, int ligne, TRect& rect) {
  QPainter* p = ftrCanevas(TableRencontre);
  const int rang = ligne - TableRencontre->FixedRows();
  if (p == nullptr || rang < 0 || rang >= static_cast<int>(Donnees.Lignes().size())) return;
  const TLigneTableRencontres& l = Donnees.Lignes()[static_cast<std::size_t>(rang)];
  TypeRencontre r;
  // The order of the tests matters: the index is checked before it is used, and a meeting number
  // of 0 is never looked up. A meeting that cannot be read is painted as an empty cell.
  if (colonne >= l.Rencontres.size() || l.Rencontres[colonne] == 0 || !TRencontre::LireArticle(Base, l.Rencontres[colonne], r)) {
    p->fillRect(VersQRect(rect), VersQColor(TBVSkinListe::CouleurFondSkinListe(TableRencontre->ListeInterne())));
    return;
  }
  const QRect q = VersQRect(rect).adjusted(1, 1, -1, -1);
  const auto triangle = [&](QPoint a, QPoint b, QPoint c, std::uint8_t voeu) {
    // Levels run from 0 to 3; a greater value, such as 5, takes the colour of level 0.
    const QColor couleur = VersQColor(CouleurVoeuRencontre(voeu <= 3 ? voeu : 0, false));
    // The outline takes the fill colour, so no line of another colour runs along the diagonal.
    p->setPen(couleur);
    p->setBrush(couleur);
    p->drawPolygon(QPolygon({a, b, c}));
  };
  triangle(q.topLeft(), q.topRight(), q.bottomRight(), r.VoeuProfesseur);
  triangle(q.topLeft(), q.bottomRight(), q.bottomLeft(), r.VoeuEleve);
  p->setBrush(Qt::NoBrush);
  // A meeting without a place keeps its two colours and shows no time.
  if (r.Place >= PlaceRencontreAucune) return;
  // The start time over the cell, in a colour that reads on green when either wish is indispensable.
  const bool vert = r.VoeuProfesseur == VoeuIndispensable || r.VoeuEleve == VoeuIndispensable;
  p->setPen(vert ? VersQColor(CouleurTexteContrastee(CouleurVoeuRencontre(VoeuIndispensable, false))) : QColor(Qt::black));
  std::string heure;
  // Place counts minutes: 990 is 16 hours and 30 minutes.
  TOutilDuree::FormaterMinutesEnHeuresEtMinutes(static_cast<std::int32_t>(r.Place), heure);
  DessinerTexteCellule(*p, rect, 0, 5, ftrTexte(heure), DT_CENTER);
}

namespace {
// The menus' question on the meeting table, answered from the base's meeting context.
class TRencontresMenus : public IRencontresMenus {
 public:
  bool TableRencontreAffichee(TNetBase* base) const override {
    return base != nullptr && ContexteRencontres(base).TableRencontreAffichee;
  }
};
// Installed by address, so it has static storage and stays valid until RetirerFicheTableRencontre
// clears the pointer.
TRencontresMenus ftrRencontresMenus;
}  // namespace

void EnregistrerFicheTableRencontre(std::function<TNetBase*()> base) {
  InstallerRencontresMenus(&ftrRencontresMenus);
  // The base is asked for when a form is created, not at registration, so each form gets the base
  // open at that moment. An empty source or a null base raises an exception, because the form
  // reads its context from the base throughout.
  EnregistrerClasseFiche(ftrClasse, [base]() -> QWidget* {
    TNetBase* b = base ? base() : nullptr;
    if (b == nullptr) throw std::runtime_error("tableau des rencontres sans base ouverte");
    return new TFicheTableRencontre(b);
  });
}

void RetirerFicheTableRencontre() {
  RetirerClasseFiche(ftrClasse);
  InstallerRencontresMenus(nullptr);
}

}  // namespace brevanor
