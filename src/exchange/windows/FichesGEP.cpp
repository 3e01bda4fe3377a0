/*
 * Paints and drives the windows that match the base's resources with GEP records, list the GEP
 * records themselves and show the services. TListePeinteGEP is a table without data of its own:
 * the owning window sets its widths and callbacks, and the table asks them for texts, colours and
 * selection when it paints and reports clicks and keys to them. The windows keep their rows in a
 * model or a vector, rebuild them in Actualiser and then call update(). Cell callbacks index those
 * rows directly, so rows and row count must change together.
 */
#include "exchange/windows/FichesGEP.h"

#include <QDateTime>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <QFontMetrics>
#include <QPainter>

#include "core/objects/Format.h"
#include "exchange/gep/ChoixCorrespondancesGEP.h"
#include "exchange/gep/CorrespondancesGEP.h"
#include "exchange/windows/SelecRessourcesGEPFenetres.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/windows/MessagesOptions.h"
#include "kernel/Traduire.h"
#include "model/administration/MatieresGEP.h"
#include "model/administration/ProfesseursGEP.h"
#include "model/reference/DivisionsGEP.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/windows/Patience.h"
#include "model/reference/Etablissements.h"
#include "ui/kit/controls/Saisies.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/NetBaseZoK.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/lists/ElargissementColonnes.h"
#include "ui/kit/models/GenresAffichage.h"
#include "ui/kit/windows/Selec.h"

namespace brevanor {

namespace {

constexpr int fgMarge = 6;
constexpr int fgHauteurTitre = 22;
constexpr int fgHauteurBouton = 24;
// A TColor holds blue in its high byte and red in the low one, as fgRouge shows, so these values
// go through VersQColor and cannot be given to QColor as they are. 0xEBDDD2 is thus red D2, green
// DD, blue EB, a pale blue.
constexpr TColor fgFondBase = 0xEBDDD2;    // the base's cells: the list's background
constexpr TColor fgSelection = 0xC08040;   // a selected row
constexpr TColor fgDiscipline = 0xD8E8F0;  // C: a discipline row
constexpr TColor fgProfesseur = 0xE8F4F8;  // B: a teacher row
constexpr TColor fgColonneA = 0xF4FAFC;    // A: the first cells of a summary or a service row
constexpr TColor fgTexteD = 0x707070;      // D: the repeated cells of a lower row
constexpr TColor fgRouge = 0x0000FF;

QString fgTexte(const std::string& t) { return QString::fromStdString(t); }
QString fgCle(const char* cle) { return fgTexte(TraduireOuCle(cle)); }

}  // namespace

// The painted list.

TListePeinteGEP::TListePeinteGEP(QWidget* parent) : QWidget(parent) {
  // paintEvent fills the whole widget, so Qt need not erase it first. A painting that left pixels
  // out would show stale content there.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);  // the cells' hints
  // Clicking or tabbing into the list gives it the keys that keyPressEvent reads.
  setFocusPolicy(Qt::StrongFocus);
}

// The rectangle of a data cell, the first row lying just under the header. With Largeurs {70,
// 220}, cell (1, 2) starts at x 70, two row heights below the header, and is 220 wide. A column
// past the end gets width 0, so it contains no point.
QRect TListePeinteGEP::Cellule(int colonne, int ligne) const {
  int x = 0;
  for (int c = 0; c < colonne && c < static_cast<int>(Largeurs.size()); ++c) x += Largeurs[c];
  const int l = colonne < static_cast<int>(Largeurs.size()) ? Largeurs[colonne] : 0;
  return QRect(x, HauteurEntete + ligne * HauteurLigne, l, HauteurLigne);
}

int TListePeinteGEP::LargeurColonnes() const {
  int l = 0;
  for (int c : Largeurs) l += c;
  return l;
}

// The callbacks are optional: without Texte the cells are blank, without NombreLignes there are no
// rows, and colours fall back to black on white. Rows are drawn from the first one on, with no
// scrolling offset.
void TListePeinteGEP::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  const QFont normale = PoliceKit("Arial", TaillePolice);
  const QFont grasse = PoliceKit("Arial", TaillePolice, true);
  // A header as high as one row gives 1, and one twice as high gives 2, which allows joined
  // titles.
  const int rangees = HauteurEntete / HauteurLigne;
  // The header, bold, its first row spanning the columns that share its text.
  p.setFont(grasse);
  for (int r = 0; r < rangees; ++r) {
    int c = 0;
    while (c < static_cast<int>(Largeurs.size())) {
      const std::string t = Entete ? Entete(c, r) : std::string();
      int fin = c + 1;
      // Titles join in the upper row alone, and only if a second row exists; neighbours must carry
      // the same non-empty text. Two columns that both answer the list's title at row 0 thus
      // become one wide cell, while an empty title keeps its own cell.
      if (r == 0 && rangees > 1)
        while (fin < static_cast<int>(Largeurs.size()) && Entete && Entete(fin, 0) == t && !t.empty()) ++fin;
      // Cellule gives data rows, so just the horizontal extent is used; moveTop then puts the
      // rectangle into header row r.
      QRect zone = Cellule(c, 0).united(Cellule(fin - 1, 0));
      zone.moveTop(r * HauteurLigne);
      p.fillRect(zone, VersQColor(clBtnFace));
      p.setPen(VersQColor(0x808080));
      p.drawRect(zone.adjusted(0, 0, -1, -1));
      p.setPen(Qt::black);
      p.drawText(zone.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft, fgTexte(t));
      c = fin;
    }
  }
  const int n = NombreLignes ? NombreLignes() : 0;
  for (int l = 0; l < n; ++l) {
    const bool choisie = Selectionnee && Selectionnee(l);
    p.setFont(Grasse && Grasse(l) ? grasse : normale);
    for (int c = 0; c < static_cast<int>(Largeurs.size()); ++c) {
      const QRect zone = Cellule(c, l);
      // Selection wins over Fond here and over Encre below: white text on the selection colour.
      const QColor fond = choisie ? VersQColor(fgSelection) : (Fond ? Fond(c, l) : QColor(Qt::white));
      p.fillRect(zone, fond);
      p.setPen(VersQColor(0xD0D0D0));
      p.drawLine(zone.left(), zone.bottom(), zone.right(), zone.bottom());
      p.setPen(choisie ? QColor(Qt::white) : (Encre ? Encre(c, l) : QColor(Qt::black)));
      const int retrait = c == 0 && Retrait ? Retrait(l) : 0;
      p.drawText(zone.adjusted(3 + retrait, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft,
                 fgTexte(Texte ? Texte(c, l) : ""));
    }
  }
}

// Sends a press in the header to SurClicEntete with the column, and one in a row to SurClic with
// the column and the row. A press on a joined title reports the column under the pointer, not the
// first of the group. Presses below the last row or right of the last column do nothing.
void TListePeinteGEP::mousePressEvent(QMouseEvent* e) {
  const QPoint pt = e->position().toPoint();
  if (pt.y() < HauteurEntete) {
    for (int c = 0; c < static_cast<int>(Largeurs.size()) && SurClicEntete; ++c)
      if (pt.x() >= Cellule(c, 0).left() && pt.x() <= Cellule(c, 0).right()) return SurClicEntete(c);
    return;
  }
  if (!SurClic) return;
  const int ligne = (pt.y() - HauteurEntete) / HauteurLigne;
  if (ligne >= (NombreLignes ? NombreLignes() : 0)) return;
  for (int c = 0; c < static_cast<int>(Largeurs.size()); ++c)
    if (Cellule(c, ligne).contains(pt)) return SurClic(c, ligne);
}

void TListePeinteGEP::mouseMoveEvent(QMouseEvent* e) {
  const QPoint pt = e->position().toPoint();
  std::string bulle;
  // -1 marks the header. Integer division rounds towards zero, so a point a few pixels above the
  // rows would otherwise count as row 0.
  const int ligne = pt.y() >= HauteurEntete ? (pt.y() - HauteurEntete) / HauteurLigne : -1;
  if (Bulle && ligne >= 0 && ligne < (NombreLignes ? NombreLignes() : 0))
    for (int c = 0; c < static_cast<int>(Largeurs.size()); ++c)
      if (Cellule(c, ligne).contains(pt)) bulle = Bulle(c, ligne);
  // An empty text removes the hint left by the cell the pointer came from.
  setToolTip(fgTexte(bulle));
}

// Letters, digits and the space go to SurCaractere, Enter to SurEntree. Other keys, and these when
// their handler is not set, go to QWidget, which lets them reach the parent.
void TListePeinteGEP::keyPressEvent(QKeyEvent* e) {
  if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && SurEntree) return SurEntree();
  const QString texte = e->text();
  if (texte.size() == 1 && (texte[0].isLetterOrNumber() || texte[0] == QLatin1Char(' ')) && SurCaractere)
    return SurCaractere(texte[0]);
  QWidget::keyPressEvent(e);
}

// The zoom's widths: a percentage of the column's width by width level (the default layout's
// level 4 keeps it).
namespace {
const TTableLargeursClasses fgZoomPourcent = TableLargeurs(78, 87, 93, 100, 109, 117, 126, 135, 143, 152);
}  // namespace

// The level is held to 1 to 10 before it indexes the table from 0. Level 6 reads 117, so a width
// of 150 becomes 17550 / 100, that is 175 after truncation.
int LargeurZoomGEP(int largeur, const TInfosDisposition& disposition) {
  return largeur * fgZoomPourcent[static_cast<std::size_t>(std::clamp<int>(disposition.NiveauLargeur, 1, 10) - 1)] /
         100;
}

// The establishment combo.

TPanelEtablissementGEP::TPanelEtablissementGEP(TNetBase* base, std::uint32_t etablissement, QWidget* parent)
    : QWidget(parent), Etablissements(gep::EtablissementsDeLaBase(base)) {
  setObjectName("PanelEtablissement");
  Combo = new TBVbsSkinComboBox(this);
  Combo->setObjectName("ComboEtablissement");
  // Items are added in the order of Etablissements, and EtablissementDe relies on that to turn an
  // index back into a record number.
  for (std::uint32_t e : Etablissements) Combo->addItem(fgTexte(TEtablissement::GetNom(base, e)));
  Montrer(etablissement);
  // With a single establishment there is nothing to choose; the windows' layouts test this hidden
  // state to give the room to their list.
  setVisible(Etablissements.size() > 1);
  // Qt emits activated for a choice made by the user, not for setCurrentIndex, so Montrer can move
  // the combo without calling SurChoix.
  QObject::connect(Combo, QOverload<int>::of(&QComboBox::activated), this, [this](int indice) {
    if (SurChoix) SurChoix(indice);
  });
}

// An establishment that is not in the list leaves the combo with no current item.
void TPanelEtablissementGEP::Montrer(std::uint32_t etablissement) {
  const auto courant = std::find(Etablissements.begin(), Etablissements.end(), etablissement);
  Combo->setCurrentIndex(courant != Etablissements.end() ? static_cast<int>(courant - Etablissements.begin()) : -1);
}

// Returns 0 for an index outside the list, -1 included; the windows take 0 as no choice.
std::uint32_t TPanelEtablissementGEP::EtablissementDe(int indice) const {
  return indice >= 0 && indice < static_cast<int>(Etablissements.size()) ? Etablissements[static_cast<std::size_t>(indice)]
                                                                          : 0;
}

void TPanelEtablissementGEP::resizeEvent(QResizeEvent*) { Combo->setGeometry(0, 0, width(), height()); }

// The correspondence list.

TFicheListeCorrespondancesGEP::TFicheListeCorrespondancesGEP(TNetBase* base, gep::TGenreListeGEP genre,
                                                             std::uint32_t etablissement, QWidget* parent,
                                                             std::string nomAdministration)
    : QWidget(parent),
      Fenetre(FenetreChoixGEP()),
      Base(base),
      Genre(genre),
      Etablissement(etablissement),
      Liste(base, genre, etablissement, nomAdministration) {
  setObjectName("FicheListeGEP");
  setAutoFillBackground(true);
  QPalette fond = palette();
  fond.setColor(QPalette::Window, VersQColor(clBtnFace));
  setPalette(fond);
  Titre = new TBVLabel(this);
  Titre->setObjectName("TitreListeGEP");
  Titre->setFont(PoliceKit("Arial", 10, true));
  PanelEtablissement = new TPanelEtablissementGEP(base, etablissement, this);
  ComboEtablissement = PanelEtablissement->Combo;
  PanelEtablissement->SurChoix = [this](int indice) { ComboEtablissementChange(indice); };
  ListeGEP = new TListePeinteGEP(this);
  ListeGEP->setObjectName("ListeGEP");
  // A separator takes 8 pixels. In a list of up to 3 columns the others get 200; in a wider one
  // the GEP columns get 150 and the base's 130.
  for (const auto& c : Liste.Colonnes()) ListeGEP->Largeurs.push_back(
      c.Separateur ? 8 : (Liste.Colonnes().size() <= 3 ? 200 : (c.GEP ? 150 : 130)));
  ListeGEP->Entete = [this](int c, int r) {
    const auto& col = Liste.Colonnes()[c];
    return r == 0 ? col.Titre1 : col.Titre2;
  };
  ListeGEP->NombreLignes = [this] { return static_cast<int>(Liste.Lignes().size()); };
  ListeGEP->Texte = [this](int c, int l) { return Liste.TexteCellule(c, l); };
  ListeGEP->Selectionnee = [this](int l) {
    const auto& s = Liste.Selection();
    return std::find(s.begin(), s.end(), static_cast<std::uint32_t>(l)) != s.end();
  };
  ListeGEP->Fond = [this](int c, int) {
    const auto& col = Liste.Colonnes()[c];
    if (col.Separateur) return VersQColor(clBtnFace);
    return col.GEP || Liste.LectureSeule() ? QColor(Qt::white) : VersQColor(fgFondBase);
  };
  // The row is selected first, so a press on a base cell just selects, while one on a GEP cell
  // also opens the choice window.
  ListeGEP->SurClic = [this](int c, int l) {
    SelectionnerLigne(l);
    if (Liste.Colonnes()[c].GEP) EditerCelluleGEP(l);
  };
  // A title clicked: the list sorted on its column (the separator's on the base's name), the
  // selected resources kept.
  ListeGEP->SurClicEntete = [this](int c) {
    Liste.Trier(static_cast<std::uint32_t>(c));
    Suivre();
  };
  ListeGEP->Bulle = [this](int c, int l) {
    return Liste.Bulle(static_cast<std::uint32_t>(c), static_cast<std::uint32_t>(l));
  };
  ListeGEP->SurCaractere = [this](QChar c) { Taper(c); };
  // Enter edits the selected row, and does nothing when the selection holds no row or several.
  ListeGEP->SurEntree = [this] {
    if (Liste.Selection().size() == 1) EditerCelluleGEP(static_cast<int>(Liste.Selection().front()));
  };
  const auto bouton = [this](const char* nom) {
    auto* b = new TBVbsSkinButton(this);
    b->setObjectName(nom);
    b->UseSkinSize = false;
    return b;
  };
  BtnCorrespondance = bouton("BtnCorrespondance");
  // The state is tested again before front() is read, which needs a selected row. The record
  // number is passed by value, because a choice rebuilds the rows.
  BtnCorrespondance->OnClick = [this](QWidget*) {
    if (Liste.BoutonCorrespondanceActif() && Editable())
      (void)ChoisirCorrespondance(Liste.Lignes()[Liste.Selection().front()].Ressource);  // cancelled: nothing
  };
  // These buttons exist for subjects alone and stay null for the other kinds, hence the null tests
  // in Suivre, SetLecturePROSEC and resizeEvent.
  if (genre == gep::TGenreListeGEP::Matieres) {
    BtnAjouter = bouton("BtnAjouter");
    BtnAjouter->SetCaption(fgTexte(TraduireOuCle("FicGEPAjouterUneMatiere") + " " + nomAdministration));
    BtnAjouter->OnClick = [this](QWidget*) { (void)CreerMatiere(true); };
    BtnRemplacer = bouton("BtnRemplacer");
    BtnRemplacer->SetCaption(fgTexte(TraduireOuCle("FicGEPRemplacerParUneMatiere") + " " + nomAdministration));
    BtnRemplacer->OnClick = [this](QWidget*) { (void)CreerMatiere(false); };
  }
  // The four group controls are made together, so Suivre and resizeEvent test one of them and then
  // use the others.
  if (genre == gep::TGenreListeGEP::Groupes) {
    BtnCorrespondanceAuto = bouton("BtnCorrespondanceAuto");
    BtnCorrespondanceAuto->SetCaption(fgCle("FicListeGEPGroupeCorrespondancesAutomatiques"));
    BtnCorrespondanceAuto->OnClick = [this](QWidget*) { CorrespondanceAutomatique(); };
    BtnAffecterEleves = bouton("BtnAffecterEleves");
    BtnAffecterEleves->SetCaption(fgTexte(TraduireOuCle("FicListeGepGroupeAffecterEleves") + " " + nomAdministration));
    BtnAffecterEleves->OnClick = [this](QWidget*) { AffecterEleves(); };
    const auto caseACocher = [this](const char* nom, const QString& legende) {
      auto* c = new TBVSkinCheckBox(this);
      c->setObjectName(nom);
      c->SetCaption(legende);
      return c;
    };
    CheckOptionNommerGroupesZok = caseACocher(
        "CheckOptionNommerGroupesZok",
        fgTexte(TraduireOuCle("WinEtatRenommerGroupesZoK") + " " + nomAdministration + " " +
                TraduireOuCle("WinEtatCorrespondant")));
    // The naming option is stored by the owner through EcrireNommerGroupes and read back in
    // Suivre; the student option below is kept in a static member.
    CheckOptionNommerGroupesZok->OnClick = [this](QWidget*) {
      if (EcrireNommerGroupes) EcrireNommerGroupes(CheckOptionNommerGroupesZok->Checked());
    };
    CheckOptionAffecterEleves =
        caseACocher("CheckOptionAffecterEleves", fgCle("FicListeGEPGroupeAffectationAutomatiqueEleve"));
    CheckOptionAffecterEleves->SetCoche(AffecterElevesApresCorrespondance);
    CheckOptionAffecterEleves->OnClick = [this](QWidget*) {
      AffecterElevesApresCorrespondance = CheckOptionAffecterEleves->Checked();
    };
  }
  Compteur = new TBVLabel(this);
  Compteur->setObjectName("Compteur");
  resize(720, 360);
  // Comes last, because it reaches Suivre, which uses the buttons and the list, and possibly the
  // layout, which needs the counter too.
  Actualiser();
}

// Has the model rebuild its rows, then shows the new title, counter and button states. Suivre
// alone is enough when just the selection changed.
void TFicheListeCorrespondancesGEP::Actualiser() {
  Liste.Actualiser();
  Titre->SetCaption(fgTexte(Liste.Titre()));
  Compteur->SetCaption(fgTexte(Liste.TexteCompteur()));
  Suivre();
}

// Replaces the selection by one row and notes it for Entrer. The row must exist; the callers check
// it or take it from a painted row.
void TFicheListeCorrespondancesGEP::SelectionnerLigne(int ligne) {
  Liste.Selectionner({static_cast<std::uint32_t>(ligne)});
  NoterSelection();
  Suivre();
}

namespace {

// Gives the index under which NoterSelection and Entrer share a selection in SelectionsParGenre.
std::uint8_t fgGenreAffichage(gep::TGenreListeGEP genre) {
  switch (genre) {
    case gep::TGenreListeGEP::Matieres:
      return GenreAffichageMatieres;
    case gep::TGenreListeGEP::Professeurs:
      return GenreAffichageProfesseurs;
    case gep::TGenreListeGEP::Classes:
      return GenreAffichageClasses;
    case gep::TGenreListeGEP::Groupes:
      return GenreAffichageGroupes;
  }
  return 0;
}

// The kit's clock for the type-ahead: the manual one in tests.
std::int64_t fgMaintenant() {
  TContexteKit* k = ContexteKit();
  if (k != nullptr && k->GetHorlogeManuelle()) return k->Maintenant();
  return QDateTime::currentMSecsSinceEpoch();
}

}  // namespace

// Stores the selected resources, not their row numbers, because rows move when the list is sorted
// or rebuilt. Entrer reads the same entry of SelectionsParGenre to restore them. Without a kit
// context nothing is noted.
void TFicheListeCorrespondancesGEP::NoterSelection() {
  if (ContexteKit() == nullptr) return;
  TypeTableauIndices& selection = SelectionsParGenre()[fgGenreAffichage(Genre)].Selection;
  selection.Reinitialiser();
  for (std::uint32_t r : Liste.RessourcesChoisies()) (void)selection.Ajouter(r);
}

// Takes up the selection last noted for this kind of resource, which need not come from this
// window. The elements are copied into a vector, and the model finds their rows again by resource.
void TFicheListeCorrespondancesGEP::Entrer() {
  Titre->SetCaption(fgTexte(Liste.Titre()));
  if (ContexteKit() != nullptr) {
    const TypeTableauIndices& selection = SelectionsParGenre()[fgGenreAffichage(Genre)].Selection;
    Liste.SelectionnerRessources(
        std::vector<std::uint32_t>(selection.Elements(), selection.Elements() + selection.Nombre()));
  }
  Suivre();
}

// Gathers typed characters into a search text and selects the row that LigneTapee finds. A pause
// of more than 1000 ms starts a new text: M at 0 and A at 800 search MA, and a B at 1801 searches
// B alone. The pause is counted from the last key, and characters after the twentieth are dropped.
void TFicheListeCorrespondancesGEP::Taper(QChar caractere) {
  const std::int64_t maintenant = fgMaintenant();
  if (maintenant - HeureFrappe > 1000) TexteTape.clear();
  HeureFrappe = maintenant;
  if (TexteTape.size() < 20) TexteTape += caractere;
  const std::uint32_t ligne = Liste.LigneTapee(TexteTape.toStdString());
  // A row number past the end means that nothing matches, and the selection stays.
  if (ligne < Liste.Lignes().size()) SelectionnerLigne(static_cast<int>(ligne));
}

// Selects the row, lets the user choose its GEP match, then moves the selection to the next row
// without one, ready for another Enter. It does not open the next choice itself. A row out of
// range is ignored.
void TFicheListeCorrespondancesGEP::EditerCelluleGEP(int ligne) {
  if (ligne < 0 || ligne >= static_cast<int>(Liste.Lignes().size())) return;
  SelectionnerLigne(ligne);
  if (!Liste.BoutonCorrespondanceActif() || !Editable()) return;
  // Kept by record number, since ChoisirCorrespondance rebuilds and sorts the rows and ligne may
  // then point to another resource.
  const std::uint32_t ressource = Liste.Lignes()[static_cast<std::size_t>(ligne)].Ressource;
  if (!ChoisirCorrespondance(ressource)) return;  // cancelled: nothing
  // The rows sorted again: the edit goes on from the resource's new row.
  const auto& lignes = Liste.Lignes();
  for (std::uint32_t l = 0; l < lignes.size(); ++l)
    if (lignes[l].Ressource == ressource) {
      const std::uint32_t suivante = Liste.LigneSuivanteSansLien(l);
      // A number past the end means that no such row is left; the selection then stays where the
      // rebuild put it.
      if (suivante < lignes.size()) SelectionnerLigne(static_cast<int>(suivante));
      break;
    }
}

void TFicheListeCorrespondancesGEP::SetLecturePROSEC(bool v) {
  Liste.SetLecturePROSEC(v);
  if (BtnAjouter != nullptr) BtnAjouter->setVisible(Liste.BoutonsAjoutVisibles());
  if (BtnRemplacer != nullptr) BtnRemplacer->setVisible(Liste.BoutonsAjoutVisibles());
  Suivre();
  // Suivre lays out again just when the caption changes, so the layout is redone here to open or
  // close the room of the two buttons.
  resizeEvent(nullptr);
}

// Brings the controls in line with the selection and the rights, then repaints the list. It must
// run after a change to either; it does not reload the rows.
void TFicheListeCorrespondancesGEP::Suivre() {
  const QString legende = fgTexte(Liste.LegendeBoutonCorrespondance());
  // Compared before the caption is replaced: button widths come from captions, so a new one calls
  // for a new layout.
  const bool autreLegende = BtnCorrespondance->Caption() != legende;
  BtnCorrespondance->SetCaption(legende);
  if (autreLegende) resizeEvent(nullptr);
  const bool editable = Editable();
  BtnCorrespondance->setEnabled(editable && Liste.BoutonCorrespondanceActif());
  if (BtnAjouter != nullptr) BtnAjouter->setEnabled(editable && Liste.BoutonAjouterActif());
  if (BtnRemplacer != nullptr) BtnRemplacer->setEnabled(editable && Liste.BoutonRemplacerActif());
  if (BtnCorrespondanceAuto != nullptr) {
    BtnCorrespondanceAuto->setEnabled(editable && Liste.BoutonCorrespondanceAutoActif());
    BtnAffecterEleves->setEnabled(editable && Liste.BoutonAffecterElevesActif());
    const bool eleves = Liste.AvecLiensElevesGEP();
    BtnAffecterEleves->setVisible(eleves);
    CheckOptionAffecterEleves->setVisible(eleves);
    // Asked from the owner at each pass, so a change made elsewhere shows here; without the
    // callback the box is unticked.
    CheckOptionNommerGroupesZok->SetCoche(LireNommerGroupes && LireNommerGroupes());
    CheckOptionNommerGroupesZok->setEnabled(editable && !Liste.LectureSeule());
  }
  ListeGEP->update();
}

// SetEtablissement does not notify, so the owner can call it without getting a call back. A choice
// in the combo does notify, once the rows are up to date.
void TFicheListeCorrespondancesGEP::ComboEtablissementChange(int indice) {
  const std::uint32_t etablissement = PanelEtablissement->EtablissementDe(indice);
  if (etablissement == 0) return;
  SetEtablissement(etablissement);
  if (SurChangementEtablissement) SurChangementEtablissement(Etablissement);
}

void TFicheListeCorrespondancesGEP::SetEtablissement(std::uint32_t etablissement) {
  Etablissement = etablissement;
  PanelEtablissement->Montrer(etablissement);
  Liste.SetEtablissement(Etablissement);  // the rows again
  Titre->SetCaption(fgTexte(Liste.Titre()));
  Compteur->SetCaption(fgTexte(Liste.TexteCompteur()));
  Suivre();
}

// Opens the choice window for the resource's kind and returns true when a choice was made.
// ApresChangement has then rebuilt the rows, so references and row numbers taken before the call
// are out of date. Nothing opens when the list is read-only, not editable or has no window
// function.
bool TFicheListeCorrespondancesGEP::ChoisirCorrespondance(std::uint32_t ressource) {
  if (Liste.LectureSeule() || !Editable() || !Fenetre) return false;
  bool choisi = false;
  switch (Genre) {
    case gep::TGenreListeGEP::Matieres:
      choisi = gep::ChoisirCorrespondanceMatiere(Base, ressource, Etablissement, Fenetre);
      break;
    case gep::TGenreListeGEP::Professeurs:
      choisi = gep::ChoisirCorrespondanceProfesseur(Base, ressource, Etablissement, Fenetre);
      break;
    case gep::TGenreListeGEP::Classes:
      choisi = gep::ChoisirCorrespondanceClasse(Base, ressource, Etablissement, Fenetre);
      break;
    case gep::TGenreListeGEP::Groupes:
      // Groups also pass the naming option and whether students are to be assigned after the
      // match.
      choisi = gep::ChoisirCorrespondanceGroupe(Base, ressource, Etablissement, LireNommerGroupes && LireNommerGroupes(),
                                                Fenetre, SignalerEleves());
      break;
  }
  if (choisi) ApresChangement();
  return choisi;
}

// With creer it adds a subject, without it the selected one is replaced; 0 stands for no subject
// to replace. Either way faite receives a record number, which ApresChangement uses to select the
// subject's row.
bool TFicheListeCorrespondancesGEP::CreerMatiere(bool creer) {
  if (Genre != gep::TGenreListeGEP::Matieres || !Editable() || !Fenetre) return false;
  if (creer ? !Liste.BoutonAjouterActif() : !Liste.BoutonRemplacerActif()) return false;  // hidden too
  const std::uint32_t matiere = creer ? 0 : Liste.Lignes()[Liste.Selection().front()].Ressource;
  std::uint32_t faite = 0;
  if (!gep::CreerMatiereDepuisMatiereGEP(Base, creer, matiere, Etablissement, Fenetre, faite)) return false;
  ApresChangement(faite);
  return true;
}

// The common end of a successful change. The order matters: the rows are rebuilt before one is
// looked up, and the owner is told last, when the window already shows the new state. A ressource
// of 0 selects nothing here and leaves the selection to the model.
void TFicheListeCorrespondancesGEP::ApresChangement(std::uint32_t ressource) {
  Liste.MarquerTri();
  Actualiser();
  // A subject made or renamed becomes the only selected row.
  for (std::uint32_t l = 0; l < Liste.Lignes().size(); ++l)
    if (ressource != 0 && Liste.Lignes()[l].Ressource == ressource) {
      Liste.Selectionner({l});
      Suivre();
    }
  if (SurLienModifie) SurLienModifie();
}

// Shared by the windows of this class, so a new window starts with the last choice made in
// another.
bool TFicheListeCorrespondancesGEP::AffecterElevesApresCorrespondance = false;

// Both conditions are needed: the option can stay on while the list has no GEP student links, when
// its box is hidden.
bool TFicheListeCorrespondancesGEP::SignalerEleves() const {
  return AffecterElevesApresCorrespondance && Liste.AvecLiensElevesGEP();
}

// Matches the groups in one go, then assigns the students of the groups it returned if the option
// is on. ApresChangement runs even when no group was matched.
void TFicheListeCorrespondancesGEP::CorrespondanceAutomatique() {
  if (!Liste.BoutonCorrespondanceAutoActif() || !Editable()) return;
  const bool signaler = SignalerEleves();
  const std::vector<std::uint32_t> notes =
      gep::CorrespondanceAutomatiqueGroupes(Base, Etablissement, LireNommerGroupes && LireNommerGroupes());
  if (signaler && !notes.empty()) (void)gep::AffecterElevesGEPDesGroupes(Base, notes);
  ApresChangement();
}

// Lets the user assign students to one of three sets of groups: the selected ones, the extracted
// ones or all. The sets are computed once, before the dialog, and ensembles points into that local
// copy, so e must outlive it.
void TFicheListeCorrespondancesGEP::AffecterEleves() {
  if (!Liste.BoutonAffecterElevesActif() || !Editable()) return;
  const gep::TListeCorrespondancesGEP::TEnsemblesAffectation e = Liste.EnsemblesAffectation();
  if (e.Selection.empty() && e.Extraction.empty() && e.Tous.empty()) {
    (void)AfficherMessageDonnees(Base->Contexte(),
                                 Formater(TraduireOuCle("WinAffGepgroupeAucunGroupeEnCorrespondnace"),
                                          {Liste.NomAdministrationBase()}),
                                 GenreMessageInformation, BoutonsMessageOk);
    return;
  }
  // ensembles and cles go by the same index, which is also the identifier of the radio button.
  const std::vector<std::uint32_t>* ensembles[] = {&e.Selection, &e.Extraction, &e.Tous};
  static constexpr const char* cles[] = {"WinAffGEPGroupeSelection", "WinAffGEPGroupeExtraction", "WinAffGEPGroupeTous"};
  std::unique_ptr<TBVConfirmationNCheckBox> boite(TBVConfirmationNCheckBox::Creer(nullptr, nullptr));
  INCheckBox& n = *boite->NCheckBox;
  n.SetMessage(fgTexte(Formater(TraduireOuCle("WinAffGepgroupeVoulezVousAffecter"), {Liste.NomAdministrationBase()})));
  // The first set with content is ticked, and empty ones are disabled. With no selection, 4
  // extracted groups and 30 in total, the second button starts ticked and the first cannot be
  // chosen.
  bool premier = true;
  for (int i = 0; i < 3; ++i) {
    const bool actif = !ensembles[i]->empty();
    n.AjouterRadioButton(fgCle(cles[i]), 0, QString::number(i), i + 1, actif && premier);
    n.SetActif(QString::number(i), actif);
    if (actif) premier = false;
  }
  if (ResultatDuBouton(boite.get(), boite->Executer()) != mrYes) return;
  for (int i = 0; i < 3; ++i)
    if (n.EstCoche(QString::number(i))) {
      (void)gep::AffecterElevesGEPDesGroupes(Base, *ensembles[i]);
      break;
    }
  ApresChangement();
}

// The argument is not used, so Suivre and SetLecturePROSEC can pass nullptr. At 720 by 360 with no
// combo, the button row is at y 330 and the list runs from y 34 over 290 pixels.
void TFicheListeCorrespondancesGEP::resizeEvent(QResizeEvent*) {
  const int l = width() - 2 * fgMarge;
  Titre->setGeometry(fgMarge, fgMarge, l - 110, fgHauteurTitre);
  Compteur->setGeometry(width() - fgMarge - 100, fgMarge, 100, fgHauteurTitre);
  Compteur->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  const int basBoutons = height() - fgMarge - fgHauteurBouton;
  // The establishment's combo under the title when shown, the list below it.
  int hautListe = 2 * fgMarge + fgHauteurTitre;
  // isHidden tells whether the panel was hidden on purpose; isVisible would also be false before
  // the window itself is shown.
  if (!PanelEtablissement->isHidden()) {
    PanelEtablissement->setGeometry(fgMarge, hautListe, std::min(l, 300), fgHauteurBouton);
    hautListe += fgHauteurBouton + fgMarge;
  }
  ListeGEP->setGeometry(fgMarge, hautListe, l, basBoutons - fgMarge - hautListe);
  // Each button as wide as its caption.
  int x = fgMarge;
  for (TBVbsSkinButton* b : {BtnCorrespondance, BtnAjouter, BtnRemplacer, BtnCorrespondanceAuto, BtnAffecterEleves}) {
    // A button that is left out takes no width, so the next one moves up to its place.
    if (b == nullptr || ((b == BtnAjouter || b == BtnRemplacer) && !Liste.BoutonsAjoutVisibles())) continue;
    const int largeur = QFontMetrics(PoliceKit("Arial", 8, true)).horizontalAdvance(b->Caption()) + 16;
    b->setGeometry(x, basBoutons, largeur, fgHauteurBouton);
    x += largeur + fgMarge;
  }
  // The groups' options above the buttons, the list giving them their room.
  if (CheckOptionNommerGroupesZok != nullptr) {
    // The option boxes take two lines of 18 above the buttons. At 720 by 360 with no combo they
    // start at y 288, and the list set above is cut from 290 to 248 pixels.
    const int hauteur = 18;
    const int haut = basBoutons - fgMarge - 2 * hauteur;
    CheckOptionNommerGroupesZok->setGeometry(fgMarge, haut, l, hauteur);
    CheckOptionAffecterEleves->setGeometry(fgMarge, haut + hauteur, l, hauteur);
    ListeGEP->setGeometry(fgMarge, hautListe, l, haut - fgMarge - hautListe);
  }
}

// The GEP displays.

TFicheAffListeGEP::TFicheAffListeGEP(TNetBase* base, std::uint32_t etablissement, const char* nom, bool avecDetail,
                                     QWidget* parent, std::string nomAdministration)
    : QWidget(parent), Base(base), Etablissement(etablissement), NomAdministration(std::move(nomAdministration)) {
  // Builds the frame shared by the GEP displays. It does not call Actualiser: a virtual call made
  // here would not reach the derived class, so the derived constructors end with it once their
  // callbacks are set.
  setObjectName(nom);
  setAutoFillBackground(true);
  QPalette fond = palette();
  fond.setColor(QPalette::Window, VersQColor(clBtnFace));
  setPalette(fond);
  Titre = new TBVLabel(this);
  Titre->setFont(PoliceKit("Arial", 10, true));
  Titre->SetCaption(fgTexte(TraduireOuCle("FicGepTitreCorrespondancesGEP") + " " + NomAdministration));
  DonneesExportees = new TBVLabel(this);
  DonneesExportees->setObjectName("DonneesExportees");
  Liste = new TListePeinteGEP(this);
  Liste->SurClic = [this](int, int l) { SelectionnerLigne(l); };
  Liste->Selectionnee = [this](int l) { return l == Choisie; };
  if (avecDetail) {
    TitreDetail = new TBVLabel(this);
    TitreDetail->setFont(PoliceKit("Arial", 8, true));
    Detail = new TListePeinteGEP(this);
    // One header row, so titles do not join in the detail.
    Detail->HauteurEntete = TListePeinteGEP::HauteurLigne;
  }
}

// Nombre is set before SelectionnerLigne, which checks against it. The selection is kept by row
// number: row 7 stays selected if 10 rows come back and is cleared if 5 do.
void TFicheAffListeGEP::Actualiser() {
  Nombre = Remplir();
  SelectionnerLigne(Choisie < Nombre ? Choisie : -1);
}

void TFicheAffListeGEP::SetEtablissement(std::uint32_t etablissement) {
  // A row number means nothing in another establishment's list, so it is dropped; setting the same
  // establishment again keeps it.
  if (etablissement != Etablissement) Choisie = -1;
  Etablissement = etablissement;
  Actualiser();
}

// Clicks and reloads both come through here. An invalid row becomes -1, which the detail and
// SurSelection take as no row. The detail is filled before the repaint is asked for, so its row
// count and texts agree.
void TFicheAffListeGEP::SelectionnerLigne(int ligne) {
  Choisie = ligne >= 0 && ligne < Nombre ? ligne : -1;
  RemplirDetail(Choisie);
  SurSelection(Choisie);
  Liste->update();
  if (Detail != nullptr) Detail->update();
}

// Sizes below 1 are raised to 1. The widths stay as they are; the class display sets its own in
// its override.
void TFicheAffListeGEP::AppliquerZoom(const TInfosDisposition& disposition) {
  const int taille = std::max(1, disposition.TaillePolice);
  Liste->TaillePolice = taille;
  Liste->update();
  if (Detail != nullptr) {
    Detail->TaillePolice = taille;
    Detail->update();
  }
}

void TFicheAffListeGEP::SetDonneesExportees(const std::string& texte) { DonneesExportees->SetCaption(fgTexte(texte)); }

// The width that shows the wider of the two lists, or the title if that is longer. For columns
// adding up to 290 and 260 it is 290 + 2 + 12, that is 304, when the title is shorter.
int TFicheAffListeGEP::LargeurNecessaire() const {
  const int liste = std::max(Liste->LargeurColonnes(), Detail != nullptr ? Detail->LargeurColonnes() : 0);
  return std::max(liste + 2, QFontMetrics(PoliceKit("Arial", 10, true)).horizontalAdvance(Titre->Caption())) +
         2 * fgMarge;
}

// Sets up the detail list over Details; the display must have been built with avecDetail, which
// creates Detail. The titles are copied into the callback, but cleModesCourte is kept as a pointer
// and must outlive the window, as a string literal does.
void TFicheAffListeGEP::DeclarerDetail(std::string titreCode, std::string titreTexte, const char* cleModesCourte,
                                       std::vector<int> largeurs) {
  Detail->Largeurs = std::move(largeurs);
  Detail->Entete = [this, titreCode = std::move(titreCode), titreTexte = std::move(titreTexte), cleModesCourte](int c,
                                                                                                               int) {
    if (c == 0) return titreCode;
    if (c == 1) return titreTexte;
    const std::string longue = TraduireOuCle("FicGEPModalites");
    const int largeur = Detail->Largeurs.size() > 2 ? Detail->Largeurs[2] : 0;
    // Measured when the header is painted, with 10 pixels to spare, so the choice of title follows
    // the column's width.
    const bool tient = QFontMetrics(PoliceKit("Arial", 8, true)).horizontalAdvance(fgTexte(longue)) + 10 <= largeur;
    return tient ? longue : TraduireOuCle(cleModesCourte);
  };
  Detail->NombreLignes = [this] { return static_cast<int>(Details.size()); };
  Detail->Texte = [this](int c, int l) {
    const gep::TDetailGEP& d = Details[static_cast<std::size_t>(l)];
    return c == 0 ? d.Code : (c == 1 ? d.Texte : gep::TexteModalitesDElection(d.Modalites));
  };
}

// The main list takes three fifths of the height left, and the detail the rest. At a height of
// 360, 304 pixels remain: 182 for the main list, then the detail's title at y 238 and the detail
// at y 256 over 98 pixels.
void TFicheAffListeGEP::resizeEvent(QResizeEvent*) {
  const int l = width() - 2 * fgMarge;
  Titre->setGeometry(fgMarge, fgMarge, l, fgHauteurTitre);
  DonneesExportees->setGeometry(fgMarge, fgMarge + fgHauteurTitre, l, 16);
  const int haut = 2 * fgMarge + fgHauteurTitre + 16;
  const int reste = height() - haut - fgMarge;
  if (Detail == nullptr) {
    Liste->setGeometry(fgMarge, haut, l, reste);
    return;
  }
  const int principale = reste * 3 / 5;
  Liste->setGeometry(fgMarge, haut, l, principale);
  TitreDetail->setGeometry(fgMarge, haut + principale + fgMarge, l, 16);
  const int detail = haut + principale + fgMarge + 18;
  Detail->setGeometry(fgMarge, detail, l, height() - fgMarge - detail);
}

TFicheAffListeMatiereGEP::TFicheAffListeMatiereGEP(TNetBase* base, std::uint32_t etablissement, QWidget* parent,
                                                   std::string nomAdministration)
    : TFicheAffListeGEP(base, etablissement, "FicheAffListeMatiereGEP", true, parent, std::move(nomAdministration)) {
  // Further names for controls made by the base constructor; nothing new is created.
  TitreListeMatiereGEP = Titre;
  ListeMatiereGEP = Liste;
  ListeMatiereMEFS = Detail;
  Titre->setObjectName("TitreListeMatiereGEP");
  Liste->setObjectName("ListeMatiereGEP");
  Detail->setObjectName("ListeMatiereMEFS");
  Liste->Largeurs = {70, 220};
  // Row 0 answers the same title for both columns, which makes a header of two rows join them into
  // one cell.
  Liste->Entete = [this](int c, int r) {
    if (r == 0) return TraduireOuCle("FicGepTitreListeMatieres") + " " + NomAdministration;
    return TraduireOuCle(c == 0 ? "FicGepTitreListeCodeMatiere" : "FicGepTitreListeLibelleMatiere");
  };
  Liste->NombreLignes = [this] { return static_cast<int>(Matieres.size()); };
  Liste->Texte = [this](int c, int l) {
    return c == 0 ? TMatiereGEP::GetCode(Base, Matieres[l]) : gep::LibelleMatiereGEP(Base, Matieres[l]);
  };
  // The label's hint: the full label (the long one when there is one).
  Liste->Bulle = [this](int c, int l) {
    if (c != 1) return std::string();
    const std::string longue = TMatiereGEP::GetLibelleLong(Base, Matieres[static_cast<std::size_t>(l)]);
    return longue.empty() ? TMatiereGEP::GetLibelle(Base, Matieres[static_cast<std::size_t>(l)]) : longue;
  };
  DeclarerDetail(TraduireOuCle("FicGEPMEF"), "Code2", "FicAffListeMatiereGEPMod", {70, 70, 120});
  resize(420, 360);
  Actualiser();
}

int TFicheAffListeMatiereGEP::Remplir() {
  Matieres = gep::MatieresGEPDEtablissement(Base, Etablissement);
  return static_cast<int>(Matieres.size());
}

// Indexes Matieres by the painted row, which works because Actualiser runs Remplir before it
// selects. A row of -1 empties the detail.
void TFicheAffListeMatiereGEP::RemplirDetail(int ligne) {
  Details = ligne >= 0 ? gep::DetailsMatiereGEP(Base, Matieres[static_cast<std::size_t>(ligne)])
                       : std::vector<gep::TDetailGEP>{};
}

TFicheAffListeProfesseurGEP::TFicheAffListeProfesseurGEP(TNetBase* base, std::uint32_t etablissement,
                                                         QWidget* parent, std::string nomAdministration)
    : TFicheAffListeGEP(base, etablissement, "FicheAffListeProfesseurGEP", false, parent,
                        std::move(nomAdministration)) {
  // Built without a detail list, so the base class gives the main list the full height left under
  // the titles.
  Titre->setObjectName("TitreListeProfesseurGEP");
  Liste->setObjectName("ListeProfesseurGEP");
  Liste->Largeurs = {150, 150};
  Liste->Entete = [this](int c, int r) {
    if (r == 0) return TraduireOuCle("FicGepTitreListeProfesseurs") + " " + NomAdministration;
    return TraduireOuCle(c == 0 ? "FicGepTitreListeNomRessource" : "FicGepTitreListePrenomRessource");
  };
  Liste->NombreLignes = [this] { return static_cast<int>(Professeurs.size()); };
  Liste->Texte = [this](int c, int l) {
    return c == 0 ? TProfesseurGEP::GetNom(Base, Professeurs[l]) : TProfesseurGEP::GetPrenom(Base, Professeurs[l]);
  };
  resize(340, 360);
  Actualiser();
}

int TFicheAffListeProfesseurGEP::Remplir() {
  Professeurs = gep::ProfesseursGEPDEtablissement(Base, Etablissement);
  return static_cast<int>(Professeurs.size());
}

TFicheAffListeClasseGEP::TFicheAffListeClasseGEP(TNetBase* base, std::uint32_t etablissement, bool avecMEF,
                                                 QWidget* parent, std::string nomAdministration)
    : TFicheAffListeGEP(base, etablissement, "FicheAffListeClasseGEP", true, parent, std::move(nomAdministration)) {
  Titre->setObjectName("TitreListeClasseGEP");
  Liste->setObjectName("ListeClasseGEP");
  TitreDetail->setObjectName("TitreListeMEF");
  Detail->setObjectName("ListeClasseMEFS");
  // The MEFs' column, with the forecast of services, half as wide again.
  Liste->Largeurs = avecMEF ? std::vector<int>{LargeurNomAvecMEF, LargeurNomAvecMEF * 3 / 2}
                            : std::vector<int>{LargeurNom};
  Liste->Entete = [this](int c, int r) {
    if (r == 0) return TraduireOuCle("FicGepTitreListeClasses") + " " + NomAdministration;
    return c == 0 ? TraduireOuCle("FicGepTitreListeNomRessource") : TraduireOuCle("FicGEPMEF");
  };
  Liste->NombreLignes = [this] { return static_cast<int>(Divisions.size()); };
  Liste->Texte = [this](int c, int l) {
    return c == 0 ? TDivisionGEP::GetNom(Base, Divisions[l]) : gep::CodesMEFDivisionGEP(Base, Divisions[l]);
  };
  DeclarerDetail(TraduireOuCle("FicGepTitreListeCodeMatiere"), TraduireOuCle("FicGepTitreListeLibelleMatiere"),
                 "FicAffListeClasseGEPMod", {70, 160, 90});
  resize(360, 360);
  Actualiser();
}

// The number of columns tells whether the MEFs are shown. The base has already asked for a
// repaint, but update() just schedules it, so the new widths are set in time.
void TFicheAffListeClasseGEP::AppliquerZoom(const TInfosDisposition& disposition) {
  TFicheAffListeGEP::AppliquerZoom(disposition);
  if (Liste->Largeurs.size() > 1) {
    // Starts from the constant, not from the current width, so repeated zooms do not add up.
    const int nom = LargeurZoomGEP(LargeurNomAvecMEF, disposition);
    Liste->Largeurs = {nom, nom * 3 / 2};  // the MEFs' column half as wide again
  } else {
    Liste->Largeurs = {LargeurZoomGEP(LargeurNom, disposition)};
  }
}

int TFicheAffListeClasseGEP::Remplir() {
  Divisions = gep::ClassesGEPDEtablissement(Base, Etablissement);
  return static_cast<int>(Divisions.size());
}

void TFicheAffListeClasseGEP::RemplirDetail(int ligne) {
  // The title names the selected class, so it is emptied together with the details.
  if (ligne < 0) {
    Details.clear();
    TitreDetail->SetCaption(QString());
    return;
  }
  const std::uint32_t division = Divisions[static_cast<std::size_t>(ligne)];
  Details = gep::DetailsDivisionGEP(Base, division);
  TitreDetail->SetCaption(
      fgTexte(TDivisionGEP::GetNom(Base, division) + " - " + TraduireOuCle("FicAffListeClasseGepDetail")));
}

TFicheAffListeGroupeGEP::TFicheAffListeGroupeGEP(TNetBase* base, std::uint32_t etablissement, QWidget* parent,
                                                 std::string nomAdministration)
    : TFicheAffListeGEP(base, etablissement, "FicheAffListeGroupeGEP", false, parent, std::move(nomAdministration)) {
  Titre->setObjectName("TitreListeGroupeGEP");
  Liste->setObjectName("ListeGroupeGEP");
  // Made before Actualiser below, whose Remplir writes the number of groups into it.
  Compteur = new TBVLabel(this);
  Compteur->setObjectName("Compteur");
  Compteur->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Liste->Largeurs = {220};
  Liste->Entete = [this](int, int r) {
    return r == 0 ? TraduireOuCle("FicGepTitreListeGroupes") + " " + NomAdministration
                  : TraduireOuCle("FicGepTitreListeNomRessource");
  };
  Liste->NombreLignes = [this] { return static_cast<int>(Lignes.size()); };
  Liste->Texte = [this](int, int l) { return gep::TexteLigneGroupeGEP(Base, Lignes[static_cast<std::size_t>(l)]); };
  // The list mixes two kinds of rows: groups in bold, and divisions indented in normal type.
  Liste->Grasse = [this](int l) { return !Lignes[static_cast<std::size_t>(l)].EstDivision; };
  Liste->Retrait = [this](int l) { return Lignes[static_cast<std::size_t>(l)].EstDivision ? RetraitDivision : 0; };
  resize(300, 360);
  Actualiser();
}

// Ties the display to a pick window so that its validation button follows the chosen row, starting
// with the current one. The pointer is kept but not owned: pass nullptr before the window goes
// away.
void TFicheAffListeGroupeGEP::ServirSelection(TBVSelec* fenetre) {
  SelectionServie = fenetre;
  SurSelection(LigneChoisie());
}

// Reached from the base class's SelectionnerLigne and from ServirSelection. The button is disabled
// on a division row and when the pick window has no selection; a row of -1 counts as not a
// division.
void TFicheAffListeGroupeGEP::SurSelection(int ligne) {
  if (SelectionServie == nullptr || SelectionServie->BoutonValider == nullptr) return;
  const bool division = ligne >= 0 && Lignes[static_cast<std::size_t>(ligne)].EstDivision;
  SelectionServie->BoutonValider->SetEnabled(!division && !SelectionServie->GetSelection().empty());
}

void TFicheAffListeGroupeGEP::resizeEvent(QResizeEvent* e) {
  // The base gives the title the full width; the counter is then laid over its right end.
  TFicheAffListeGEP::resizeEvent(e);
  Compteur->setGeometry(width() - fgMarge - 60, fgMarge, 60, fgHauteurTitre);
}

int TFicheAffListeGroupeGEP::Remplir() {
  Lignes = gep::LignesGroupesGEP(Base, Etablissement);
  // Counts the groups alone: 3 groups and 5 division rows show 3, while the method returns 8.
  Compteur->SetCaption(QString::number(
      std::count_if(Lignes.begin(), Lignes.end(), [](const gep::TLigneGroupeGEP& l) { return !l.EstDivision; })));
  return static_cast<int>(Lignes.size());
}

// The services list.

TFicheAffListeServiceGep::TFicheAffListeServiceGep(TNetBase* base, std::uint32_t etablissement, QWidget* parent,
                                                   std::string nomAdministration)
    : QWidget(parent), Base(base), Etablissement(etablissement) {
  setObjectName("FicheAffListeServiceGEP");
  setAutoFillBackground(true);
  QPalette fond = palette();
  fond.setColor(QPalette::Window, VersQColor(clBtnFace));
  setPalette(fond);
  Titre = new TBVLabel(this);
  Titre->setObjectName("TitreServiceGEP");
  Titre->setFont(PoliceKit("Arial", 10, true));
  Titre->SetCaption(fgTexte(TraduireOuCle("FicAffListeServiceGEPServices") + " " + nomAdministration));
  PanelEtablissement = new TPanelEtablissementGEP(base, etablissement, this);
  ComboEtablissement = PanelEtablissement->Combo;
  PanelEtablissement->SurChoix = [this](int indice) { ComboEtablissementChange(indice); };
  ListeServiceGEP = new TListePeinteGEP(this);
  ListeServiceGEP->setObjectName("ListeServiceGEP");
  ListeServiceGEP->HauteurEntete = TListePeinteGEP::HauteurLigne;
  // Copied into the list's own vector, which AppliquerZoom later rewrites from LargeursColonnes.
  ListeServiceGEP->Largeurs.assign(std::begin(LargeursColonnes), std::end(LargeursColonnes));
  ListeServiceGEP->Entete = [this, nomAdministration](int c, int) {
    static const char* cles[] = {"FicGEPDiscipline", "FicGEPProfesseur", "FicGEPMatiere", "FicGEPClassesConcernees",
                                 "FicGEPGroupe", "FicGEPEns", "FicGEPModalites"};
    if (c == 6) {
      // The long title when the column holds it with 10 pixels to spare.
      const std::string longue = TraduireOuCle(cles[6]);
      const QFont police = PoliceKit("Arial", ListeServiceGEP->TaillePolice, true);
      const bool tient = QFontMetrics(police).horizontalAdvance(fgTexte(longue)) + 10 <= ListeServiceGEP->Largeurs[6];
      return tient ? longue : TraduireOuCle("FicGEPModalite");
    }
    return TraduireOuCle(cles[c]) + (c == 4 ? " " + nomAdministration : std::string());
  };
  ListeServiceGEP->NombreLignes = [this] { return static_cast<int>(Visibles.size()); };
  // Visibles maps a painted row to a row of Services, and the row callbacks go through it, so it
  // must be rebuilt after a change to the rows or their opening. The model counts columns from 1,
  // hence c + 1.
  ListeServiceGEP->Texte = [this](int c, int l) { return Services.TexteCellule(Base, c + 1, Visibles[l]); };
  ListeServiceGEP->Grasse = [this](int l) { return Services.Lignes()[Visibles[l]].Service == 0; };
  // The teacher's, the subject's and the classes' cells hint their full text.
  ListeServiceGEP->Bulle = [this](int c, int l) {
    return c >= 1 && c <= 3 ? ListeServiceGEP->Texte(c, l) : std::string();
  };
  ListeServiceGEP->Fond = [this](int c, int l) {
    const auto& ligne = Services.Lignes()[Visibles[l]];
    if (ligne.EstDiscipline()) return VersQColor(fgDiscipline);
    if (ligne.EstProfesseur()) return VersQColor(c == 0 ? fgColonneA : fgProfesseur);
    return VersQColor(fgColonneA);
  };
  ListeServiceGEP->Encre = [this](int c, int l) {
    const auto& ligne = Services.Lignes()[Visibles[l]];
    // A teacher row repeats its discipline, and a service row its discipline and its teacher;
    // these repeated cells are greyed.
    const bool repetee = (ligne.EstProfesseur() && c == 0) || (ligne.Service != 0 && c <= 1);
    return repetee ? VersQColor(fgTexteD) : QColor(Qt::black);
  };
  ListeServiceGEP->Selectionnee = [this](int l) { return Services.EstChoisie(Visibles[static_cast<std::size_t>(l)]); };
  // A summary row opens or closes (the selection cleared); a service row is selected.
  ListeServiceGEP->SurClic = [this](int, int l) {
    const std::uint32_t ligne = Visibles[static_cast<std::size_t>(l)];
    if (Services.Lignes()[ligne].Service != 0)
      Services.Selectionner({ligne});
    else
      Services.Basculer(ligne);
    // Opening or closing a row changes the visible ones, so the map is rebuilt before the repaint.
    Visibles = Services.LignesVisibles();
    ListeServiceGEP->update();
  };
  for (int n = 0; n < 3; ++n) {
    static constexpr const char* bulles[] = {"FicAffListeServiceGEPHintNiveau1", "FicAffListeServiceGEPHintNiveau2",
                                             "FicAffListeServiceGEPHintNiveau3"};
    auto* b = new TBVbsSkinButton(this);
    b->setObjectName(QStringLiteral("BtnGEPNiv%1").arg(n + 1));
    b->UseSkinSize = false;
    b->SetCaption(QString::number(n + 1));
    b->setToolTip(fgCle(bulles[n]));
    b->SetGroupIndex(1);  // the current level's button down
    // The buttons number the levels from 1, while Services.Niveau and the index in BtnGEPNiv count
    // from 0.
    b->OnClick = [this, n](QWidget*) { BtnGEPNivClick(n + 1); };
    BtnGEPNiv[n] = b;
  }
  // The level is set before the first Actualiser, which works out the visible rows. NiveauCourant
  // counts from 0, so its initial 2 puts the third button down.
  Services.Niveau = NiveauCourant;
  BtnGEPNiv[Services.Niveau]->SetDown(true);
  PanelNombreSemainesGEP = new QWidget(this);
  PanelNombreSemainesGEP->setObjectName("PanelNombreSemainesGEP");
  LabelSemainesGEP = new TBVLabel(PanelNombreSemainesGEP);
  LabelSemainesGEP->setObjectName("LabelSemainesGEP");
  LabelSemainesGEP->SetCaption(fgTexte(TraduireOuCle("FicAffListeServiceGEPNombreSemaines") + " " + nomAdministration));
  PanelNbSemainesGEP = new TBVLabel(PanelNombreSemainesGEP);
  PanelNbSemainesGEP->setObjectName("PanelNbSemainesGEP");
  PanelNbSemainesGEP->SetParentColor(false);
  PanelNbSemainesGEP->SetColor(0xFFFFFF);
  PanelNbSemainesGEP->setAlignment(Qt::AlignCenter);
  LabelRougeSIDifferentAlternance = new TBVLabel(PanelNombreSemainesGEP);
  LabelRougeSIDifferentAlternance->setObjectName("LabelRougeSIDifferentAlternance");
  LabelRougeSIDifferentAlternance->SetCaption(fgCle("FicAffListeServiceGEPRougeSiDifferentAlternance"));
  // A press on a label is delivered to the label first, so the filter is set on the labels as well
  // as on their panel.
  for (QWidget* w : std::initializer_list<QWidget*>{PanelNombreSemainesGEP, LabelSemainesGEP, PanelNbSemainesGEP,
                                                    LabelRougeSIDifferentAlternance})
    w->installEventFilter(this);
  resize(660, 300);
  Actualiser();
}

// Shared by the windows of this class, so a new one opens at the level last chosen.
std::int32_t TFicheAffListeServiceGep::NiveauCourant = 2;

// Recomputes the services under a waiting message, then the visible rows, since the old numbers
// may point past the new list. The weeks panel is hidden when SemainesGEP is 0 and disabled on a
// read-only base.
void TFicheAffListeServiceGep::Actualiser() {
  ExecuterAvecPatience(fgCle("FicGEPCalculServicesEnCours"), [this] { Services.Actualiser(Base, Etablissement); });
  Visibles = Services.LignesVisibles();
  const bool avecConstantes = gep::SemainesGEP(Base) != 0;
  PanelNombreSemainesGEP->setVisible(avecConstantes);
  const auto* zok = dynamic_cast<const TNetBaseZoK*>(Base);
  PanelNombreSemainesGEP->setEnabled(zok == nullptr || !zok->EstEnLectureSeule());
  if (avecConstantes) {
    const std::int32_t semaines = gep::SemainesGEP(Base);
    // Both numbers are weeks: 36 against a grid of 35 shows in red with the explanatory label,
    // while equal numbers show in black without it.
    const bool differe = semaines != static_cast<std::int32_t>(GrilleDeBase(Base).NombreSemaines);
    PanelNbSemainesGEP->SetCaption(QString::number(semaines));
    PanelNbSemainesGEP->SetCouleurPolice(differe ? fgRouge : 0);
    LabelRougeSIDifferentAlternance->setVisible(differe);
  }
  ListeServiceGEP->update();
}

void TFicheAffListeServiceGep::BtnGEPNivClick(int niveau) {
  // With Niveau at 1, button 2 is already down, so a click on it does nothing.
  if (niveau < 1 || niveau > 3 || niveau == Services.Niveau + 1) return;
  ExecuterAvecPatience(fgCle("FicGEPDeploiementEnCours"), [this, niveau] { Services.ChoisirNiveau(niveau); });
  NiveauCourant = Services.Niveau;
  BtnGEPNiv[Services.Niveau]->SetDown(true);
  Visibles = Services.LignesVisibles();
  ListeServiceGEP->update();
}

// Widths start from LargeursColonnes, not from the current ones, so repeated zooms do not add up.
// The last column keeps its width unless gestionModalite is set; an hours column of 40 then gives
// it 60.
void TFicheAffListeServiceGep::AppliquerZoom(const TInfosDisposition& disposition, bool gestionModalite) {
  ListeServiceGEP->TaillePolice = std::max(1, disposition.TaillePolice);
  std::vector<int>& l = ListeServiceGEP->Largeurs;
  for (std::size_t c = 0; c < 6; ++c) l[c] = LargeurZoomGEP(LargeursColonnes[c], disposition);
  if (gestionModalite) l[6] = l[5] * 3 / 2;  // half as wide again as the hours
  ListeServiceGEP->update();
}

void TFicheAffListeServiceGep::SetEtablissement(std::uint32_t etablissement) {
  Etablissement = etablissement;
  PanelEtablissement->Montrer(etablissement);
  Actualiser();
}

// Choosing the current establishment again is ignored, which spares a new computation.
// SetEtablissement does not notify by itself, so the owner can call it freely and is told here of
// the user's choices.
void TFicheAffListeServiceGep::ComboEtablissementChange(int indice) {
  const std::uint32_t etablissement = PanelEtablissement->EtablissementDe(indice);
  if (etablissement == 0 || etablissement == Etablissement) return;
  SetEtablissement(etablissement);
  if (SurChangementEtablissement) SurChangementEtablissement(etablissement);
}

// Actualiser runs whatever the answer, so the number, its colour and the services follow what the
// base holds.
void TFicheAffListeServiceGep::ValiderSemaines(std::int32_t valeur) {
  (void)gep::ModifierSemainesGEP(Base, valeur);  // a refusal leaves the number shown as it was
  Actualiser();
}

void TFicheAffListeServiceGep::PanelNbSemainesGEPClick() {
  // Nothing opens when there is no number of weeks, when the panel is disabled or when an edit is
  // already open.
  if (gep::SemainesGEP(Base) == 0 || !PanelNombreSemainesGEP->isEnabled() || SaisieOuverte()) return;
  QString texte = QString::number(gep::SemainesGEP(Base));
  TypeToucheDeValidation finale{};
  // The label's geometry is relative to the weeks panel, which is why that panel, not the window,
  // is passed to the editor.
  const TRect zone = DepuisQRect(PanelNbSemainesGEP->geometry());
  if (!EditerNombreDansRectangle(PanelNombreSemainesGEP, 0, zone, QStringLiteral("##"), false, true, false, nullptr,
                                 finale, texte, true))
    return;
  bool lu = false;
  // A text that does not read as a number, an empty one included, is dropped without a change.
  const int valeur = texte.trimmed().toInt(&lu);
  if (lu) ValiderSemaines(valeur);
}

void TFicheAffListeServiceGep::ValidationEtSortieSiEnSaisie() {
  if (SaisieOuverte()) (void)TerminerSaisieEnCours(false);  // false: no edit was open
}

// Watches the presses on the weeks panel and its labels. A press on the number opens its editor if
// none is open; any other press there ends the edit in progress. The event then goes on as usual.
bool TFicheAffListeServiceGep::eventFilter(QObject* objet, QEvent* evenement) {
  if (evenement->type() == QEvent::MouseButtonPress) {
    if (objet == PanelNbSemainesGEP && !SaisieOuverte())
      // The editor runs its own loop: it opens once the press is over.
      QMetaObject::invokeMethod(this, [this] { PanelNbSemainesGEPClick(); }, Qt::QueuedConnection);
    else
      ValidationEtSortieSiEnSaisie();
  }
  return QWidget::eventFilter(objet, evenement);
}

void TFicheAffListeServiceGep::resizeEvent(QResizeEvent*) {
  const int l = width() - 2 * fgMarge;
  // The level buttons at the right of the title.
  constexpr int cote = 20;
  // Three squares of 20 with gaps of 2. At a width of 660 they start at x 590, 612 and 634, the
  // last ending 6 pixels from the edge, and the title is cut to 582.
  Titre->setGeometry(fgMarge, fgMarge, l - 3 * (cote + 2), fgHauteurTitre);
  for (int n = 0; n < 3; ++n)
    BtnGEPNiv[n]->setGeometry(width() - fgMarge - (3 - n) * (cote + 2) + 2, fgMarge + 1, cote, cote);
  const int hauteurSemaines = 24;
  // The list ends above the weeks panel, whose room is kept even when the panel is hidden. At a
  // height of 300 the panel is at y 270 and the list, without the combo, runs from y 34 over 230
  // pixels.
  const int basListe = height() - fgMarge - hauteurSemaines;
  // The establishment's combo under the title when shown, the list below it.
  int hautListe = 2 * fgMarge + fgHauteurTitre;
  if (!PanelEtablissement->isHidden()) {
    PanelEtablissement->setGeometry(fgMarge, hautListe, std::min(l, 300), fgHauteurBouton);
    hautListe += fgHauteurBouton + fgMarge;
  }
  ListeServiceGEP->setGeometry(fgMarge, hautListe, l, basListe - fgMarge - hautListe);
  PanelNombreSemainesGEP->setGeometry(fgMarge, basListe, l, hauteurSemaines);
  // These positions are relative to the weeks panel, the parent of the three labels.
  LabelSemainesGEP->setGeometry(0, 4, 180, 16);
  PanelNbSemainesGEP->setGeometry(186, 2, 40, 20);
  LabelRougeSIDifferentAlternance->setGeometry(236, 4, l - 236, 16);
}

}  // namespace brevanor
