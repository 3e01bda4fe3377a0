/*
 * Shows the absences of the selected teachers or classes as an entry grid with a list of absences
 * under it, and keeps the two in step. Actualiser is the centre: it reads the selection, the
 * rights and the remembered weeks, reason and entry type, feeds the entry frame, then refills the
 * list. Edits in the frame come back through Memoriser into the shared daily context, which the
 * next Actualiser reads again. Clicks in the list go through CliquerListe, which changes the row's
 * data or moves the grid to the row's weeks. Entrer and Sortir go in pairs: the first imposes the
 * grid's weeks on the displays, the second gives back the period shown before.
 */
#include "daily/windows/GrilleAbsencesFenetre.h"

#include <QPainter>
#include <QResizeEvent>

#include "app/application/ApplicationClientServeur.h"
#include "app/application/DroitsConsultation.h"
#include "daily/windows/SaisieAbsenceFrame.h"
#include "daily/windows/models/ContexteQuotidienAbsences.h"
#include "daily/windows/models/ListeAbsencesGrilleModele.h"
#include "kernel/Traduire.h"
#include "model/absences/MotifsAbsence.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/LibellesRessources.h"
#include "model/reference/OutilDuree.h"
#include "model/absences/Absences.h"
#include "netbase/NetBase.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/ConsultationDialogues.h"
#include "ui/kit/Kit.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/models/GenresAffichage.h"
#include "ui/kit/windows/Messages.h"
#include "ui/resources/ModuleListes.h"
#include "ui/resources/models/ModificationsListes.h"
#include "ui/displays/BasesProgramme.h"
#include "model/reference/year/Periodes.h"
#include "daily/windows/models/ClasseLibreModele.h"
#include "model/courses/ElevesRecherche.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/courses/Professeurs.h"
#include "model/orders/TableGenre.h"
#include "ui/coursedialogs/FicheSelection.h"
#include "ui/coursedialogs/models/ListeSelection.h"
#include "ui/kit/windows/SaisiesStd.h"

namespace brevanor {
namespace {

// Nom is the key by which the drawing, hint and click code recognise a column; Titre is a
// translation key, turned into text only when the column is added or its title drawn.
struct TColonneListe {
  const char* Nom;
  int Largeur;
  const char* Titre;
};

// Names are not positions: "9" is the fifth column for classes and "8" the seventh for teachers.
// Code handling a cell must therefore compare the name, and a column keeps its name when others
// are left out.
std::vector<TColonneListe> ColonnesListe(bool professeurs) {
  if (professeurs)
    return {{"1", 40, "FicGrAbsAbsenStrProfesseur"}, {"2", 40, "FicGrAbsSt"},
            {"3", 100, "FicGrAbsAbsenStrMotif"},     {"4", 250, "FicGrAbsAbsenStrDates"},
            {"5", 50, "FicGrAbsAbsenStrHeure"},      {"6", 110, "FicGrAbsAbsenStrRemplace"},
            {"8", 60, "FicGrAbsAbsenStrMatiere"}};
  return {{"1", 40, "FicGrAbsAbsenStrClasse"}, {"3", 110, "FicGrAbsAbsenStrMotif"},
          {"4", 250, "FicGrAbsAbsenStrDates"}, {"5", 50, "FicGrAbsAbsenStrHeure"},
          {"9", 110, "FicGrAbsAbsenStrAccompagnateur"}};
}

}  // namespace

TFicheGrilleAbsences::TFicheGrilleAbsences(TNetBase* base, QWidget* parent)
    : TFormAffichageZOK(parent), Base(base), Lignes(std::make_unique<TListeAbsencesGrilleModele>(base)) {
  setObjectName("FicheGrilleAbsences");
  // The choice is held in a replaceable function, which CliquerListe calls when column "8" is
  // clicked. It returns true only with a non-zero subject, so a cancelled window, an empty
  // selection or a row that is not found leaves the absence as it was.
  ChoisirMatiere = [this](std::uint32_t& matiere) {
    // The session and the source are declared before the window so that they are destroyed after
    // it.
    TSessionSelection session;
    TSourceSelectionBase source(Base);
    std::unique_ptr<TFicheSelection> f(TFicheSelection::Creer(session, source));
    f->hide();
    f->Preparer(SelectionMatieres, 0, false, false, false);
    f->SetCaption(QString::fromStdString(TraduireOuCle("WinAffGrAbsSelectionMatiereRemplacant")));
    if (f->Executer({}, f->NombreLignesListe(), {}, {}, false, 0) != 1) return false;
    if (f->ListeSelection == nullptr || f->ListeSelection->NombreLignesSelectionnees() < 1) return false;
    // The window gives back a row of its list; the subject's number is read from the session's
    // list once it is placed on that row.
    if (!session.Liste.AllerALigne(f->ListeSelection->LigneSelectionnee(1)) || session.Liste.Courante() == nullptr)
      return false;
    matiere = session.Liste.Courante()->Numero;
    return matiere != 0;
  };
  // The vector is both input and output: it arrives with the present teachers and leaves with the
  // ticked ones. The boxes work on ranks in numeros: with numbers 12, 7, 30 and teacher 7 present,
  // rank 1 starts ticked; ticking ranks 0 and 2 instead gives back 12 and 30.
  ChoisirAccompagnateurs = [this](std::vector<std::uint32_t>& professeurs) {
    std::vector<std::uint32_t> numeros;
    if (TNetGenre* table = TAccesProfesseurs::Table(Base)) numeros = NumerosSelonIndex(table, 3);
    TListeChainesSelec liste;
    std::vector<int> initiaux;
    TLibellesRessources libelles(Base);
    for (std::size_t k = 0; k < numeros.size(); ++k) {
      liste.Chaines.push_back(QString::fromStdString(libelles.LibelleRessource(GA_AbsProfesseur, numeros[k], 3, 0)));
      if (std::find(professeurs.begin(), professeurs.end(), numeros[k]) != professeurs.end())
        initiaux.push_back(static_cast<int>(k));
    }
    EnregistrerConstructeurFenetreArrondie(TBVSelecStrings::Classe, [](TBVCustomFormArrondie*) {});
    std::unique_ptr<TBVSelecStrings> s(CreerSelec<TBVSelecStrings>(
        nullptr, QString::fromStdString(TraduireOuCle("FicGrAbsAbsenStrAccompagnateur")), nullptr, TRect{}));
    (void)s->SetListe(&liste);
    // Cancelled: nothing; every box unticked: -1.
    std::vector<int> coches;
    s->ExecuterMultiple(static_cast<int>(numeros.size()), initiaux, OSCoches, coches);
    if (coches.empty()) return false;
    professeurs.clear();
    // The range test drops the -1 that stands for no box ticked, so that answer returns true with
    // an empty vector, which removes every accompanying teacher. A number absent from the
    // teachers' table is lost here too, as the result is rebuilt from the table.
    for (const int k : coches)
      if (k >= 0 && k < static_cast<int>(numeros.size())) professeurs.push_back(numeros[static_cast<std::size_t>(k)]);
    return true;
  };
  // The remembered weeks are kept within the year; none gives the current week.
  if (TContexteQuotidienAbsences* c = ContexteQuotidienAbsences(base)) {
    c->SemainesGrilleAbsences = c->SemainesGrilleAbsences & TypeDomaineHebdomadaire::AnneeEntiere();
    if (c->SemainesGrilleAbsences.EstVide()) {
      const TGrilleSemaine g = GrilleDeBase(base);
      // The year is taken as 52 whole weeks, so its last day is DebutAnnee + 363. The context is
      // filled here, before the frame exists, so that the first Actualiser finds at least one
      // week.
      c->SemainesGrilleAbsences.Inclure(
          SemaineInitialeClasseLibre(eleve::Aujourdhui(), g.DebutAnnee, g.DebutAnnee + 52 * 7 - 1));
    }
  }
  // The window registers its own address with the context; the destructor must withdraw it with
  // the same base number, or the register would keep a pointer to a destroyed window.
  if (base != nullptr && base->Contexte() != nullptr) InscrireFicheSemainesPropres(*base->Contexte(), base->GetNumero(), this);
  PanelGrilleAbsences = new TZoKPanel(this);
  PanelGrilleAbsences->setObjectName("PanelGrilleAbsences");
  PanelGrilleAbsences->SetBevelOuter(bvNone);
  Saisie = new TFrameSaisieAbsence(base, PanelGrilleAbsences);
  Saisie->SurModification = [this](std::uint8_t quoi) { Memoriser(quoi); };
  Saisie->TitreFenetre = [this] {
    QString t;
    NomAffichage(t);
    return t.toStdString();
  };
  // The list has a panel of its own so that Heberger can move it under another parent while the
  // grid stays where it is.
  PanelListe = new TZoKPanel(PanelGrilleAbsences);
  PanelListe->setObjectName("PanelListe");
  ListeAbsences = new TBVSkinListe(PanelListe);
  ListeAbsences->setObjectName("ListeAbsences");
  ListeAbsences->OnMouseDown = [this](QWidget*, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    // The cell found counts columns from 0, while the column names are asked from 1. Row 0 holds
    // the titles, so it is ignored and a click on row 3 is passed on as rank 2.
    const TListCoord c = ListeAbsences->CelluleAuPoint(x, y, ListeAbsences->CalculerInfosDessin());
    if (c.Y >= 1 && c.X >= 0) CliquerListe(ListeAbsences->GetNomColonneAffichee(c.X + 1), c.Y - 1);
  };
  ListeAbsences->SetZoKOptions(AvecSuppression | AvecModification);
  ListeAbsences->SurSuppression = [this](QWidget*) {
    if (ListeAbsences->NombreLignesSelectionnees() > 0)
      SupprimerLigne(static_cast<int>(ListeAbsences->LigneSelectionnee(0)) - 1);
  };
  ListeAbsences->SurAccederHint = [this](QWidget*, int colonne, int ligne, std::string& nom, int&) -> QString {
    const std::string c = !nom.empty() ? nom : ListeAbsences->GetNomColonneAffichee(colonne);
    return ligne >= 1 ? TexteAide(c, ligne - 1) : QString();
  };
  ListeAbsences->SurAccederInfoFantome = [this](QWidget*, int, int ligne) {
    return ligne >= 1 ? InfoFantome(ligne - 1) : QString();
  };
  PanelGrilleAbsences->OnPostResize = [this] { PlacerListe(); };
  // The columns come before the placing, because PlacerListe also sets the width of column "1".
  DefinirColonnes();
  PlacerListe();
}

TFicheGrilleAbsences::~TFicheGrilleAbsences() {
  if (Base != nullptr && Base->Contexte() != nullptr) RetirerFicheSemainesPropres(*Base->Contexte(), Base->GetNumero(), this);
}

QWidget* TFicheGrilleAbsences::ControlePrincipal() { return PanelGrilleAbsences; }

// quoi is a set of bits: 1 for the weeks, 2 for the reason, 4 for the entry type. A value of 5
// stores the weeks and the type and leaves the remembered reason alone. Changed weeks are also
// imposed at once on the displays.
void TFicheGrilleAbsences::Memoriser(std::uint8_t quoi) {
  TContexteQuotidienAbsences* c = ContexteQuotidienAbsences(Base);
  if (c == nullptr) return;
  TSaisieAbsenceModele& m = Saisie->Modele();
  if (quoi & 1) {
    c->SemainesGrilleAbsences = m.Domaine();
    ImposerSemaines(m.Domaine());
  }
  if (quoi & 2) c->MotifGrilleAbsences = m.MotifChoisi();
  if (quoi & 4) c->TypeSaisieGrilleAbsences = m.TypeSaisie();
}

void TFicheGrilleAbsences::Placer(const TInfosDisposition& disposition, QSize taille, const TRect& rectangle) {
  TFormAffichageZOK::Placer(disposition, taille, rectangle);
  PlacerListe();
}

void TFicheGrilleAbsences::Heberger(QWidget* parent) {
  TFormAffichageZOK::Heberger(parent);
  // Qt hides a widget when its parent changes, hence the show. PlacerListe must come after the
  // move, since it looks at the panel's parent to know whether the list is hosted.
  PanelListe->setParent(parent);
  PanelListe->show();
  PlacerListe();
}

void TFicheGrilleAbsences::Reinitialiser() {
  // The list returns to its own panel before the base class resets the display, and is then placed
  // again by the rule for a window that stands alone.
  PanelListe->setParent(PanelGrilleAbsences);
  PanelListe->show();
  TFormAffichageZOK::Reinitialiser();
  PlacerListe();
}

void TFicheGrilleAbsences::GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) {
  static constexpr int largeurs[7] = {345, 465, 685, 650, 750, 850, 1100};
  // Levels outside 1 to 7 are brought to the nearest one: 0 gives 345 pixels and 9 gives 1100. The
  // height asked for leaves out the list's, without going below zero.
  taille.setWidth(largeurs[std::clamp<int>(disposition.NiveauLargeur, 1, 7) - 1]);
  taille.setHeight(std::max(0, taille.height() - HauteurListe));
}

// Places the grid, the list's panel, then the list inside it. It has to run again after each
// change of size, parent or columns. Hosted, the grid takes its whole panel; otherwise it gives up
// EcartListe pixels at the bottom.
void TFicheGrilleAbsences::PlacerListe() {
  // Hosted, the list lies under the whole host; alone, under the grid.
  const bool hebergee = PanelListe->parentWidget() != PanelGrilleAbsences;
  const QRect r = PanelGrilleAbsences->rect();
  Saisie->setGeometry(hebergee ? r.adjusted(1, 1, -1, -1) : r.adjusted(1, 1, -1, -EcartListe - 1));
  const QRect parent = PanelListe->parentWidget() != nullptr ? PanelListe->parentWidget()->rect() : r;
  // The max calls keep the width from turning negative in a very narrow parent; a parent 800
  // pixels wide gives a panel of 790 starting at 5.
  PanelListe->setGeometry(5, parent.height() - EcartListe, std::max(0, parent.width() - 10), HauteurListe);
  ListeAbsences->setGeometry(PanelListe->rect().adjusted(1, 1, -1, -1));
  // Column "1" takes the room the others leave, at least 60 pixels.
  if (ListeAbsences->NumeroColonne("1") >= 0)
    ListeAbsences->SetLargeurColonneNommee("1", std::max(60, ListeAbsences->LargeurLibrePourColonneNommee("1")));
}

// The selection is not kept in the window: it is read from the kit at each call, for the genre of
// the current display, or the teachers' genre when there is no display. Without a kit context the
// result is empty.
TRessourcesAbsence TFicheGrilleAbsences::RessourcesSelectionnees() const {
  const std::uint8_t genreAffichage = Affichage != nullptr ? Affichage->Genre : GenreAffichageProfesseurs;
  TRessourcesAbsence ressources;
  if (ContexteKit() != nullptr) {
    const TypeTableauIndices& s = SelectionsParGenre()[genreAffichage].SelectionReference;
    for (int i = 0; i < s.Nombre(); ++i)
      ressources.push_back({Professeurs ? GA_AbsProfesseur : GA_AbsClasse, s.Elements()[i]});
  }
  return ressources;
}

// Removes the columns and builds them again, so it serves both the first set-up and a change of
// genre or rights. The same painter is given for both drawing callbacks, which is why
// DessinerCellule also handles the title row.
void TFicheGrilleAbsences::DefinirColonnes() {
  ListeAbsences->SupprimerColonnes();
  const TPeintreCellule peintre = [this](TZoKCustomList*, int col, int row, TListZoKDrawState, TRect& r) {
    DessinerCellule(col, row, r);
  };
  const std::vector<TColonneListe> colonnes = ColonnesListe(Professeurs);
  for (const TColonneListe& c : colonnes) {
    // Reasons are health data: without the right to see them, no status and no reason.
    if (!AvecMotifs && (std::string_view(c.Nom) == "2" || std::string_view(c.Nom) == "3")) continue;
    ListeAbsences->AjouterColonne(c.Nom, c.Largeur, TraduireOuCle(c.Titre), {}, peintre, {}, peintre);
  }
  // This one fixed title row is the reason for the shift between grid rows and ranks found all
  // through the class: rank 0 is row 1.
  ListeAbsences->SetFixedRows(1);
  ListeAbsences->SetFixedCols(0);
}

// Gives the rectangle of a cell from its column name and its rank, the title row not counted. A
// column position below zero gives an empty rectangle.
QRect TFicheGrilleAbsences::CelluleListe(const std::string& colonne, int rang) const {
  const int numero = ListeAbsences->NumeroColonne(colonne);
  const int c = numero < 0 ? 0 : ListeAbsences->GetRangColonneAffichee(numero) - 1;  // positions from 1
  if (c < 0) return {};
  const TRect t = ListeAbsences->RectangleDeCellule(c, rang + 1);
  return {t.Left, t.Top, t.Right - t.Left, t.Bottom - t.Top};
}

QString TFicheGrilleAbsences::TexteCellule(const std::string& colonne, int rang) const {
  // A rank counts the rows visible now, whereas n is the row's number in the model; Article,
  // EstPrincipale and the text methods all take n. Mixing the two would read another row as soon
  // as some rows are folded.
  const std::uint32_t n = Lignes->NumeroLigne(static_cast<std::uint32_t>(rang));
  const TLigneListeAbsences* l = Lignes->Lignes().Article(n);
  if (l == nullptr) return {};
  const bool principale = l->EstPrincipale(n);
  std::string t;
  if (colonne == "1") {
    // The four spaces leave room for the expand mark that DessinerCellule paints over the left of
    // this cell.
    t = "    " + TLibellesRessources(Base).LibelleRessource(l->Genre, l->Ressource, 3, 0);
  } else if (colonne == "2") {
    // Status, reason and accompanying teachers are written on the main row alone; detail rows
    // leave these cells blank.
    if (principale && AvecMotifs) t = TexteStatutMotifPourGenre(Base, l->Motif, l->Genre);
  } else if (colonne == "3") {
    if (principale && AvecMotifs) t = LibelleMotifAbsence(Base, l->Motif);
  } else if (colonne == "4") {
    t = Lignes->TexteIntervalleLigne(n);
  } else if (colonne == "5") {
    // A duration of zero reads "-"; any other value is a number of steps, formatted by the
    // settings of the base's context.
    if (l->DureeNonAssuree == 0) t = "-";
    else if (Base->Contexte() != nullptr) TOutilDuree::FormaterNombreDePas(*Base->Contexte(), l->DureeNonAssuree, t);
  } else if (colonne == "6") {
    t = Lignes->TexteRemplacementLigne(n);
  } else if (colonne == "8") {
    t = Lignes->TexteMatieresLigne(n);
  } else if (colonne == "9") {
    if (principale) t = TexteAccompagnateurs(Base, l->Absence, 0);
  }
  return QString::fromStdString(t);
}

QString TFicheGrilleAbsences::TexteAide(const std::string& colonne, int rang) const {
  const std::uint32_t n = Lignes->NumeroLigne(static_cast<std::uint32_t>(rang));
  const TLigneListeAbsences* l = Lignes->Lignes().Article(n);
  if (l == nullptr) return {};
  const bool principale = l->EstPrincipale(n);
  if (colonne == "1") return QString::fromStdString(TLibellesRessources(Base).LibelleRessource(l->Genre, l->Ressource, 3, 0));
  // The right is tested here as well as in the columns, so the hint gives neither status nor
  // reason when the caller passes one of these names. Columns without a case below have no hint.
  if (!AvecMotifs && (colonne == "2" || colonne == "3")) return {};
  if (colonne == "2") {
    if (!principale) return {};
    const std::string statut = TexteStatutMotifPourGenre(Base, l->Motif, l->Genre);
    return QString::fromStdString(statut);
  }
  if (colonne == "3") return QString::fromStdString(LibelleMotifAbsence(Base, l->Motif));
  if (colonne == "4") return QString::fromStdString(Lignes->TexteIntervalleLigne(n));
  if (colonne == "6") return QString::fromStdString(Lignes->TexteRemplacementLigne(n));
  return {};
}

// Only a main row gives a text, its date range; detail rows and unknown ranks give an empty one.
QString TFicheGrilleAbsences::InfoFantome(int rang) const {
  const std::uint32_t n = Lignes->NumeroLigne(static_cast<std::uint32_t>(rang));
  const TLigneListeAbsences* l = Lignes->Lignes().Article(n);
  return l != nullptr && l->EstPrincipale(n) ? QString::fromStdString(Lignes->TexteIntervalleLigne(n)) : QString();
}

void TFicheGrilleAbsences::DessinerCellule(int colonne, int ligne, TRect& rect) {
  QPainter* p = ListeAbsences->Canevas();
  if (p == nullptr) return;
  const std::string nom = ListeAbsences->GetNomColonneAffichee(colonne + 1);  // positions from 1
  // The painter belongs to the list and is reused from cell to cell, so each way out after this
  // save must restore it; otherwise fonts, pens and brushes would leak into the next cells.
  p->save();
  QFont police = p->font();
  if (ligne == 0) {
    police.setBold(true);
    p->setFont(police);
    p->setPen(Qt::black);
    std::string titre;
    for (const TColonneListe& c : ColonnesListe(Professeurs))
      if (nom == c.Nom) titre = TraduireOuCle(c.Titre);
    DessinerTexteCellule(*p, rect, 2, 2, QString::fromStdString(titre), DT_SINGLELINE | DT_NOPREFIX);
    p->restore();
    return;
  }
  const int rang = ligne - 1;
  const std::uint32_t n = Lignes->NumeroLigne(static_cast<std::uint32_t>(rang));
  const TLigneListeAbsences* l = Lignes->Lignes().Article(n);
  if (l == nullptr) {
    p->restore();
    return;
  }
  const bool principale = l->EstPrincipale(n);
  const TZoKCustomList* interne = ListeAbsences->ListeInterne();
  // Main rows on the skin's colour of the group's level, detail rows on the list's own white.
  QColor fond = principale ? VersQColor(TBVSkinListe::CouleurFondLigneSkin(interne, 1, 1)) : QColor(Qt::white);
  // Columns 6, 7 and 8 are white where their action does something (all white in consultation).
  const bool consultation = Saisie->Modele().Consultation;
  bool blanc = false;
  // A detail row needs only to be replaceable to be white, while a main row must also have some
  // duration left uncovered: with DureeNonAssuree at 0 it takes the skin's colour, except in
  // consultation.
  if (nom == "6") blanc = Lignes->LigneRemplacable(n) && (!principale || l->DureeNonAssuree != 0);
  if (nom == "8") blanc = Lignes->MatiereModifiable(n);
  if (nom == "7") blanc = l->DureeNonAssuree != 0 && (l->AvecCourrier != 0 || Lignes->LigneRemplacable(n));
  if (nom == "6" || nom == "7" || nom == "8")
    fond = blanc || consultation ? QColor(Qt::white) : VersQColor(TBVSkinListe::CouleurFondSkinListe(interne));
  police.setBold(principale);
  p->setFont(police);
  // On detail rows the name in column "1" is printed in light grey, since it repeats the main
  // row's; the other columns stay black.
  p->setPen(principale || nom != "1" ? QColor(Qt::black) : QColor(0xC0, 0xC0, 0xC0));
  p->setBrush(fond);
  p->fillRect(QRect(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top), fond);
  if (nom == "3" && principale && AvecMotifs) {
    // A square of the reason's colour, then its label.
    const int cote = std::max(0, rect.Bottom - rect.Top - 4);
    const QRect carre(rect.Left + 2, rect.Top + 2, cote, cote);
    const std::uint32_t c = CouleurMotifAbsence(Base, l->Motif);
    // The colour holds red in its low byte, then green, then blue: 0x0000FF is pure red.
    p->fillRect(carre, QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    TRect reste = rect;
    // The label starts just after the square. In a cell 20 pixels high the square has a side of
    // 16, from Left + 2 to Left + 17, and the text area begins at Left + 20.
    reste.Left = carre.right() + 3;
    DessinerTexteCelluleSansFond(*p, reste, 0, 2, TexteCellule(nom, rang), DT_SINGLELINE | DT_NOPREFIX);
  } else {
    DessinerTexteCelluleSansFond(*p, rect, 2, 2, TexteCellule(nom, rang), DT_SINGLELINE | DT_NOPREFIX);
  }
  if (nom == "1" && principale && l->AvecDetail != 0) {
    // The expand mark at the cell's left edge from its vertical middle.
    const int milieu = (rect.Top + rect.Bottom) / 2;
    const int x = rect.Left + 3;
    QPolygon triangle;
    // An unfolded row gets a triangle pointing down, a folded one a triangle pointing right. Rows
    // without detail have no mark.
    if (l->Deploye != 0) triangle << QPoint(x, milieu - 2) << QPoint(x + 8, milieu - 2) << QPoint(x + 4, milieu + 3);
    else triangle << QPoint(x + 2, milieu - 4) << QPoint(x + 2, milieu + 4) << QPoint(x + 7, milieu);
    p->setPen(Qt::NoPen);
    p->setBrush(QColor(40, 40, 40));
    p->drawPolygon(triangle);
  }
  p->restore();
}

// To be called after the model's visible rows change. The selection is emptied first because its
// row numbers may now mean other absences; the added row is the title, so three visible lines make
// four rows.
void TFicheGrilleAbsences::ActualiserListe() {
  ListeAbsences->ViderSelection();
  ListeAbsences->SetRowCount(static_cast<int>(Lignes->NombreVisibles()) + 1);
  ListeAbsences->Invalidate();
}

// Columns "1" to "5" fold or unfold the row and then go on to the end, where its weeks are given
// to the grid. Columns "6", "8" and "9" return after their own action; when that action is not
// allowed, the click also falls through to the weeks.
void TFicheGrilleAbsences::CliquerListe(const std::string& colonne, int rang) {
  const std::uint32_t n = Lignes->NumeroLigne(static_cast<std::uint32_t>(rang));
  const TLigneListeAbsences* l = Lignes->Lignes().Article(n);
  if (l == nullptr) return;
  // A copy is taken because the model is changed further down, and the values needed later must
  // not depend on a pointer into its lines.
  const TLigneListeAbsences ligne = *l;
  if (colonne == "1" || colonne == "2" || colonne == "3" || colonne == "4" || colonne == "5") {
    if (Lignes->BasculerDeploiement(static_cast<std::uint32_t>(rang))) ActualiserListe();
  } else if (colonne == "6" && !Saisie->Modele().Consultation && Lignes->LigneRemplacable(n)) {
    // A replacement is sought for one resource at a time: with none or several selected, a message
    // is shown and nothing is changed. Without a kit context there is no selection to judge, so
    // the test is skipped.
    if (RessourcesSelectionnees().size() != 1 && ContexteKit() != nullptr) {
      (void)AfficherMessage(false, TraduireOuCle("FicGrAbsSelectionInvalide"), "", 0, 0);
      return;
    }
    // The request is the same kind the frame sends when a drag is released, here filled with the
    // row's teacher and its first and last places in the year.
    TSaisieAbsenceModele::TRelache demande;
    demande.ChoixRemplacant = true;
    demande.Professeur = ligne.Ressource;
    demande.PremierePlaceAnnuelle = ligne.PlaceDebut;
    demande.DernierePlaceAnnuelle = ligne.PlaceFin;
    if (Saisie->ChoisirRemplacant && Saisie->ChoisirRemplacant(demande)) {
      Lignes->Remplir(RessourcesSelectionnees());
      ActualiserListe();
      Saisie->ActualiserSaisie();
    }
    return;
  }
  if (colonne == "8" && !Saisie->Modele().Consultation && Lignes->MatiereModifiable(n)) {
    std::uint32_t matiere = 0;
    // The order matters: the model is written only after a subject has been chosen, and the list
    // is refilled only if the write succeeded.
    if (ChoisirMatiere && ChoisirMatiere(matiere) && Lignes->ChangerMatiereLigne(n, matiere, false)) {
      Lignes->Remplir(RessourcesSelectionnees());
      ActualiserListe();
      Saisie->ActualiserSaisie();
    }
    return;
  }
  if (colonne == "9" && !Saisie->Modele().Consultation && ligne.EstPrincipale(n) && ligne.Absence != 0) {
    // The present teachers are loaded first so that the choice opens with them ticked; the same
    // vector then carries the new choice to the model.
    std::vector<std::uint32_t> professeurs = ProfesseursAccompagnateurs(Base, ligne.Absence);
    if (!ChoisirAccompagnateurs || !ChoisirAccompagnateurs(professeurs)) return;
    TResultatParCode* r = nullptr;
    const bool fait = Lignes->ChangerAccompagnateursLigne(n, professeurs, false, &r);
    if (!fait && r != nullptr && ContexteKit() != nullptr) (void)AfficherMessage(false, r->Message(), "", 0, 0);
    Liberer(r);
    if (fait) {
      Lignes->Remplir(RessourcesSelectionnees());
      ActualiserListe();
    }
    return;
  }
  // The row's weeks become the grid's.
  const TypeDomaineHebdomadaire semaines = Lignes->SemainesLigne(n);
  Saisie->SetDomaine(semaines);
  Saisie->ActualiserSaisie();
  // The weeks are stored in the context too, because Actualiser takes them from there and would
  // otherwise bring back the former ones.
  if (TContexteQuotidienAbsences* c = ContexteQuotidienAbsences(Base)) c->SemainesGrilleAbsences = semaines;
}

bool TFicheGrilleAbsences::SupprimerLigne(int rang) {
  // The max only keeps a negative rank from becoming a huge unsigned number; the next test still
  // refuses it, along with a row that has no absence.
  const std::uint32_t n = Lignes->NumeroLigne(static_cast<std::uint32_t>(std::max(rang, 0)));
  // In consultation nothing is deleted, whatever slipped through.
  if (rang < 0 || Saisie->Modele().Consultation || Lignes->AbsencesDeLigne(n).empty()) return false;
  if (DemanderConfirmation(TraduireOuCle("FicGrAbsAbsenVoulezVousSupprimerSelection")) != mrYes) return false;
  TResultatParCode* r = nullptr;
  const bool fait = Lignes->SupprimerLigne(n, false, &r);
  if (!fait && r != nullptr) (void)AfficherMessage(false, r->Message(), "", 0, 0);
  Liberer(r);
  // The other displays are refreshed only after a real deletion, but this window is refreshed in
  // both cases, so that the list shows what the base now holds.
  if (fait && ContexteKit() != nullptr) ActualiserAffichages(true);
  Actualiser(0);
  return fait;
}

void TFicheGrilleAbsences::Entrer() {
  // The displays show the grid's weeks while it is entered; the period shown is kept to be
  // given back.
  Entree = true;
  if (Base != nullptr && Base->Contexte() != nullptr) {
    TDomaineAffiche& d = DomaineAffiche(*Base->Contexte(), Base->GetNumero());
    // The period must be saved before it is overwritten below, as Sortir has no other way to know
    // what was shown.
    PeriodeSauvee = d.PeriodeCourante;
    if (const TContexteQuotidienAbsences* c = ContexteQuotidienAbsences(Base)) ImposerSemaines(c->SemainesGrilleAbsences);
    d.PeriodeCourante = 1;
  }
  Actualiser(0);
}

void TFicheGrilleAbsences::Sortir() {
  // Cleared first, even without a base, so that ReimposerSemaines does nothing once the grid has
  // been left.
  Entree = false;
  if (Base == nullptr || Base->Contexte() == nullptr) return;
  TDomaineAffiche& d = DomaineAffiche(*Base->Contexte(), Base->GetNumero());
  // The saved period may have been deleted while the grid was entered; in that case, or if none
  // was saved, the whole year is shown.
  if (PeriodeSauvee != 0 && TPeriode::Existe(Base, PeriodeSauvee)) {
    d.Domaine = TPeriode::GetDomaine(Base, PeriodeSauvee);
    d.PeriodeCourante = PeriodeSauvee;
  } else {
    d.Domaine = TypeDomaineHebdomadaire::AnneeEntiere();
    d.PeriodeCourante = TPeriode::NumeroAnneeComplete(Base);
  }
  // ImposerSemaines had given every calendar the same weeks, so each calendar's own must be worked
  // out again from the restored domain.
  CalculerDomainesDesCalendriers(*Base->Contexte(), Base->GetNumero());
}

// Puts the grid's weeks back over the displays when a period has been set meanwhile: the given
// period becomes the current one, but the weeks shown stay those of the grid. It has no effect
// unless the grid is entered.
void TFicheGrilleAbsences::ReimposerSemaines(std::uint32_t periode) {
  if (!Entree || Base == nullptr || Base->Contexte() == nullptr) return;
  const TContexteQuotidienAbsences* c = ContexteQuotidienAbsences(Base);
  if (c == nullptr) return;
  DomaineAffiche(*Base->Contexte(), Base->GetNumero()).PeriodeCourante = periode;
  ImposerSemaines(c->SemainesGrilleAbsences);
}

void TFicheGrilleAbsences::ImposerSemaines(const TypeDomaineHebdomadaire& semaines) {
  if (Base == nullptr || Base->Contexte() == nullptr) return;
  TDomaineAffiche& d = DomaineAffiche(*Base->Contexte(), Base->GetNumero());
  d.Domaine = semaines;
  // The weeks are copied to each calendar as well as to the general domain, so that a display
  // reading its calendar's weeks agrees with the others.
  d.ParCalendrier.fill(semaines);
}

void TFicheGrilleAbsences::Actualiser(std::uint8_t) {
  const std::uint8_t genreAffichage = Affichage != nullptr ? Affichage->Genre : GenreAffichageProfesseurs;
  // Any genre other than classes is treated as teachers, including when there is no display.
  const bool professeurs = genreAffichage != GenreAffichageClasses;
  const TRessourcesAbsence ressources = RessourcesSelectionnees();
  TSaisieAbsenceModele& m = Saisie->Modele();
  m.Consultation = DialogueEnConsultation(Base);
  // Reasons are health data: a session in consultation without the right sees none.
  m.MotifsVisibles = Base->Contexte() == nullptr ||
                     DroitVoirMotifsAbsence(m.Consultation, DroitsConsultationSession(*Base->Contexte(), Base->GetNumero()));
  Saisie->SetTypesSaisieAutorises(professeurs ? 3 : 1);
  // The limit on the weeks is set before the remembered weeks are given to the frame, and only in
  // consultation.
  if (m.Consultation) Saisie->LimiterSemaines(SemainesChoisissablesAbsences(Base));
  if (const TContexteQuotidienAbsences* c = ContexteQuotidienAbsences(Base)) {
    Saisie->SetDomaine(c->SemainesGrilleAbsences);
    Saisie->SetRessources(ressources);
    Saisie->SetMotif(c->MotifGrilleAbsences);
    Saisie->SetTypeSaisie(c->TypeSaisieGrilleAbsences);
  } else {
    Saisie->SetRessources(ressources);
  }
  Saisie->ActualiserSaisie();
  // The list below the grid, its columns following the display's genre and the reasons' right.
  if (professeurs != Professeurs || m.MotifsVisibles != AvecMotifs) {
    Professeurs = professeurs;
    AvecMotifs = m.MotifsVisibles;
    DefinirColonnes();
    PlacerListe();
  }
  // A class lists its parts' absences unless the class lists show the parts as their own rows.
  Lignes->PartiesDeClasseAffichees = false;
  if (TApplicationClientServeur* application = ApplicationProgramme())
    if (auto* listes = dynamic_cast<TModuleListesApplication*>(application->ModuleListes());
        listes != nullptr && listes->Contexte().Classes)
      Lignes->PartiesDeClasseAffichees =
          listes->Contexte().Classes->ContenuListeClasses.Genre.Servir().AfficherPartiesDeClasse();
  Lignes->Remplir(ressources);
  ActualiserListe();
}

void InstallerFicheGrilleAbsences(std::function<TNetBase*()> base) {
  // Without a supplier the program's main base is used. The supplier is called each time a window
  // is created, not at installation, so the window gets the base of that moment; a null base gives
  // no window.
  if (!base)
    base = BasePrincipaleProgramme;
  EnregistrerClasseFiche(ClasseFicheGrilleAbsences, [base = std::move(base)]() -> QWidget* {
    TNetBase* b = base ? base() : nullptr;
    return b != nullptr ? new TFicheGrilleAbsences(b) : nullptr;
  });
}

void RetirerFicheGrilleAbsences() { RetirerClasseFiche(ClasseFicheGrilleAbsences); }

}  // namespace brevanor
