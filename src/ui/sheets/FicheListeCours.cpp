/*
 * Runs the course list of a sheet: the kind logic registers the columns and gives the counts, and
 * a handler object fills the list's event slots. A mouse press reads the row's course and, by
 * column, arms a timer or opens a box; the release takes it down. A selection change goes to the
 * form, then to the context and the course sheet, and ends with a new count. EnTri and
 * EnPublication keep signals raised by the code's own changes from being handled as the user's.
 */
#include "ui/sheets/FicheListeCours.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QStringList>
#include <QToolButton>

#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/courses/DureeCours.h"
#include "model/reference/OutilDuree.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/NetBase.h"
#include "model/orders/PositionGardee.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Images.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/MessagesOptions.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/resources/courses/SuppressionCours.h"
#include "ui/resources/courses/models/ColonnesCoursSources.h"
#include "ui/resources/courses/models/ListeCoursTextes.h"
#include "ui/resources/models/CatalogueListes.h"
#include "ui/sheets/CadreEnDialogue.h"

namespace brevanor {

namespace {

// colonne indexes the table directly, so it must be one of the ColCours constants. The result is
// the name the handlers compare with the column under the mouse.
const char* flcId(std::uint8_t colonne) { return ColonnesCours[colonne].Identifiant; }

QString flcTexte(const std::string& cleOuTexte) { return QString::fromStdString(TraduireOuCle(cleOuTexte)); }

// The two tests come before ApplicationKit() is reached; with no kit or no application the list
// counts as not in consultation.
bool flcConsultation() {
  return ContexteKit() != nullptr && EtatAffichages().Application != nullptr && ApplicationKit().ModeConsultation();
}

}  // namespace

// One instance for the program, built at the first call. Its functions may be left unset: the code
// here tests each one before calling it, and falls back on 0 or does nothing.
TServicesListeCours& ServicesListeCours() {
  static TServicesListeCours services;
  return services;
}

// ---- The kind logic

TLogiqueListeCours::TLogiqueListeCours(TContexteFichesCours& contexte)
    : TCustomFicheListeCours(contexte.Base, &contexte), Controle(new TBVSkinListe(this)) {
  // Without the service, Reglages keeps its default values. It must be filled before the columns
  // are registered, since the options passed there are read from it.
  if (ServicesListeCours().Reglages) Reglages = ServicesListeCours().Reglages();
  contexte.FonctionnaliteCoEnseignement = Reglages.GestionCoEnseignement;
}

TLogiqueListeCours::~TLogiqueListeCours() = default;

void TLogiqueListeCours::EnregistrerColonnes(std::span<const TColonneFicheListe>) {
  // The rows are the courses of the displayed weeks: their working flags computed first.
  if (TNetBase* base = Base(); base != nullptr && base->Contexte() != nullptr)
    RecalculerDansDomaineDesCours(*base->Contexte(), base->GetNumero());
  // Created at the first registration and then kept, because Peintres holds a raw pointer to it
  // and the hint texts are read from it too.
  if (!Source) Source = std::make_unique<TSourceColonnesCoursBase>(Base());
  Peintres.Fiche = this;
  Peintres.Source = Source.get();
  Peintres.Catalogue = CatalogueColonnesListes();
  Peintres.Contexte = ContextePeintres;
  const TOptionsColonnesCours options{Reglages.GestionGEP, Reglages.GestionModalite, Reglages.GestionCoEnseignement,
                                      Reglages.GestionMorvane};
  EnregistrerColonnesCours(*Controle, Peintres, options);
  Controle->SetLibelleTri(1, TraduireOuCle("FiccoursTri1"));
  Controle->SetLibelleTri(2, TraduireOuCle("FiccoursTri2"));
}

// Gives a number and leaves the index table as it was received; the same holds for the total
// below.
int TLogiqueListeCours::ElementsAffiches(TypeTableauIndices&) { return static_cast<int>(Compter().Affiches); }

int TLogiqueListeCours::TousLesElements(TypeTableauIndices&) { return static_cast<int>(Compter().HorsFils); }

// ---- The handlers

TGestionListeCours::TGestionListeCours(TFicheListeCours& fiche)
    : QObject(&fiche),
      Fiche(fiche),
      MinuterieBoite(std::make_unique<TMinuterie>()),
      MinuterieSTS(std::make_unique<TMinuterie>()),
      BoutonCoEnseignement(new QToolButton(fiche.Controle->ListeInterne())) {
  MinuterieBoite->SetEnabled(false);
  MinuterieBoite->SetInterval(10);
  // Due 10 ms after a press on an export cell. AfficherDetailExport stops the timer itself, so one
  // press gives one tick.
  MinuterieBoite->OnTimer = [this] { AfficherDetailExport(); };
  MinuterieSTS->SetEnabled(false);
  MinuterieSTS->SetInterval(500);
  // Half a second of holding the button opens the box. The timer is stopped first so that it fires
  // once per press; FermerInfosExportSTS stops it earlier when the button is released or the
  // pointer leaves the cell.
  MinuterieSTS->OnTimer = [this] {
    MinuterieSTS->SetEnabled(false);
    AfficherInfosExportSTS();
  };
  BoutonCoEnseignement->setAutoRaise(true);
  BoutonCoEnseignement->setIcon(QPixmap::fromImage(ImageParNom("MonsieurFiche")));
  BoutonCoEnseignement->setToolTip(flcTexte("MFicheCoEnseignement"));
  BoutonCoEnseignement->setFixedSize(16, 16);
  BoutonCoEnseignement->setVisible(false);
  QObject::connect(BoutonCoEnseignement, &QToolButton::clicked, [] {
    if (ServicesListeCours().OuvrirFicheCoEnseignement) ServicesListeCours().OuvrirFicheCoEnseignement();
  });
  Fiche.Controle->ListeInterne()->installEventFilter(this);
  for (const auto& [colonne, poids] : {std::pair<std::uint8_t, int>{ColCoursProf, 2}, {ColCoursMatiere, 1},
                                       {ColCoursClasse, 2}, {ColCoursSalle, 2}})
    Elargissement.AjouterColonne(flcId(colonne), poids, 0);
  // The form gets the address of a member of this object, so this object has to live as long as
  // the form widens columns with it.
  Fiche.Forme.Elargissement = &Elargissement;
  Brancher();
}

// The event is observed, not consumed: the base filter returns false and the list goes on to
// handle it.
bool TGestionListeCours::eventFilter(QObject* objet, QEvent* evenement) {
  // The list laid out again (its size or its first column changed): the button follows.
  if (evenement->type() == QEvent::Resize || evenement->type() == QEvent::Show) PlacerBoutonCoEnseignement();
  return QObject::eventFilter(objet, evenement);
}

// This object is a child of the sheet, and Qt deletes children after the sheet's own derived
// members are destroyed: nothing here may go through Fiche. The guarded pointers read null when a
// box already went with its parent list, and deleting null does nothing.
TGestionListeCours::~TGestionListeCours() {
  MinuterieBoite->SetEnabled(false);
  MinuterieSTS->SetEnabled(false);
  delete BoiteExport.data();
  delete BoiteSTS.data();
  delete BoiteRaison.data();
}

// Speaks of the export box alone; a box that is hidden or already deleted counts as closed. The
// reason box is tested apart, in the deletion request.
bool TGestionListeCours::BoiteOuverte() const { return !BoiteExport.isNull() && BoiteExport->isVisible(); }

std::uint32_t TGestionListeCours::CoursEnLigne(int ligne) { return Fiche.CoursDeLigne(ligne); }

// Takes the deletion option off the list while a pressed cell shows its information. The flag
// remembers that it was taken off here, so that the release knows it has something to put back.
void TGestionListeCours::SuspendreSuppression() {
  TBVSkinListe& l = *Fiche.Controle;
  l.SetZoKOptions(l.ZoKOptions() & static_cast<TZoKOptions>(~AvecSuppression));
  SuppressionSuspendue = true;
}

// Runs on each button release, whatever was pressed, and does nothing unless a press suspended the
// deletion. In consultation or on a read-only list the flag is lowered but the option stays off.
void TGestionListeCours::RetablirSuppression() {
  if (!SuppressionSuspendue) return;
  SuppressionSuspendue = false;
  if (flcConsultation() || Fiche.Forme.LectureSeule) return;
  TBVSkinListe& l = *Fiche.Controle;
  l.SetZoKOptions(l.ZoKOptions() | AvecSuppression);
}

// Fills the slots of the list and of the form. The column move and column size slots call the
// handler that was there before, then place the button; the others replace what they held, so
// anything set on them earlier is lost. The lambdas capture this, so the list must send them no
// event after this object is gone.
void TGestionListeCours::Brancher() {
  TBVSkinListe& l = *Fiche.Controle;
  TFormeFicheListe& forme = Fiche.Forme;
  // The catalogue's application places the sort cursors, which signal their change: not a
  // sort of the user's.
  forme.AvantCatalogue = [this] {
    // Left raised on return: ApresCatalogue lowers it after placing the cursors. The two hooks go
    // as a pair, since with EnTri still up SurTrierColonnes would ignore the user's sorts.
    EnTri = true;
    AvantCatalogue();
  };
  forme.ApresCatalogue = [this] {
    // The kept sort criteria decide, not the cursors: the columns that show them are looked up
    // again among the list's present columns, then both cursors are placed.
    const TTriCours t = ColonnesTriCours(Fiche.Forme.ColonnesListe(), Fiche.Forme.CritereTri, CritereTri2, Fiche.Forme.Membre);
    EnTri = true;
    Fiche.Controle->SetColonneTri(1, t.Niveau1);
    Fiche.Controle->SetColonneTri(2, t.Niveau2);
    EnTri = false;
    PlacerBoutonCoEnseignement();
  };
  // The kind's deletion of the selected courses, with its own refusals.
  forme.SupprimerSelection = [] { SupprimerCoursSelection(); };
  forme.ApresCompter = [this] { AfficherEnteteListeCours(); };
  l.SurSelection = [this](QWidget*) {
    if (Fiche.Forme.Services.SelectionHorsGrille) Fiche.Forme.Services.SelectionHorsGrille();
    NotifierSelectionCoursAvecPatience();
  };
  l.SurRequeteModification = [this](QWidget*, TListCoord c) {
    // Cells count their columns from 0 and the displayed names from 1, hence the + 1: the cell at
    // X = 0 asks for name 1.
    return RequeteModificationCours(BoiteOuverte(), flcConsultation() || Fiche.Forme.LectureSeule,
                                    Fiche.Controle->GetNomColonneAffichee(c.X + 1));
  };
  l.SurRequeteSuppression = [this](QWidget*, TListCoord c) {
    TypeCours cours;
    // A course that cannot be read gives false here, so the cell is treated as one without a
    // reason and the other conditions decide.
    const bool raison = TCours::Lire(Fiche.Base(), CoursEnLigne(c.Y), cours) &&
                        CelluleRaisonPlacesPossibles(Fiche.Controle->GetNomColonneAffichee(c.X + 1),
                                                     cours.StatutCours, cours.RaisonEchec);
    return RequeteSuppressionCours(BoiteOuverte() || !BoiteRaison.isNull(), raison,
                                   flcConsultation() || Fiche.Forme.LectureSeule, Fiche.Controle->NombreLignesSelectionnees() > 0);
  };
  l.SurTrierColonnes = [this](QWidget*, TypeTrisChanges) {
    // Placing the second cursor below signals a sort again; this test ends that inner call at
    // once.
    if (EnTri) return;
    EnTri = true;
    // The user's cursors are turned into criteria, then back into columns, because the second
    // level may have to differ from the column clicked. The first cursor stays where the user put
    // it, and the rows are rebuilt last, with both criteria known.
    Fiche.Forme.CritereTri = CritereDeColonne(Fiche.Forme.Membre, Fiche.Controle->GetColonneTri(1));
    CritereTri2 = CritereDeColonne(Fiche.Forme.Membre, Fiche.Controle->GetColonneTri(2));
    const TTriCours t = ColonnesTriCours(Fiche.Forme.ColonnesListe(), Fiche.Forme.CritereTri, CritereTri2, Fiche.Forme.Membre);
    Fiche.Controle->SetColonneTri(2, t.Niveau2);
    EnTri = false;
    Fiche.ReconstruireLignes();
    Fiche.Controle->Invalidate();
  };
  l.OnColumnMoved = [this, suite = l.OnColumnMoved](QWidget* e, int a, int b) {
    if (suite) suite(e, a, b);
    PlacerBoutonCoEnseignement();
  };
  l.SurTailleColonneChangee = [this, suite = l.SurTailleColonneChangee](QWidget* e, int n) {
    if (suite) suite(e, n);
    PlacerBoutonCoEnseignement();
  };
  // Starts what a held button shows, for three kinds of cell: the export status through the 10 ms
  // timer, the STSWEB status through the 500 ms one, and a placement reason at once. Other cells
  // leave the deletion option on, so a drag can start from them.
  l.OnMouseDown = [this](QWidget*, Qt::MouseButton bouton, Qt::KeyboardModifiers, int x, int y) {
    if (bouton != Qt::LeftButton) return;
    TBVSkinListe& liste = *Fiche.Controle;
    const TListCoord cellule = liste.CelluleAuPoint(x, y, liste.CalculerInfosDessin());
    // Leaves out the title rows: with one fixed row, Y = 0 is ignored and Y = 1 is the first
    // course. A negative Y is ignored too.
    if (cellule.Y < liste.FixedRows()) return;
    // Kept in screen coordinates, because the boxes placed from it are windows of their own and
    // may open after the mouse event is over.
    Souris = liste.ListeInterne()->mapToGlobal(QPoint(x, y));
    const std::string colonne = liste.GetNomColonneAffichee(cellule.X + 1);
    const std::uint32_t numero = CoursEnLigne(cellule.Y);
    TypeCours cours;
    if (!TCours::Lire(Fiche.Base(), numero, cours)) return;
    if (colonne == flcId(ColCoursStatusExportMorVane)) {
      const std::uint16_t f = IndicateursExportMorVane(
          cours.StatusExportMorVane, ServicesListeCours().IndicateursExport ? ServicesListeCours().IndicateursExport(numero) : 0);
      // The course number is kept rather than the cell, as the box is built later, on the timer's
      // tick. When Presser refuses, no timer starts and deletion stays available.
      if (VieExport.Presser(f)) {
        CoursPresse = numero;
        SuspendreSuppression();
        MinuterieBoite->SetEnabled(true);
      }
    } else if (colonne == flcId(ColCoursStatusExportSTSWEB)) {
      CelluleSTS = cellule;
      // The status is taken at the press and read again when the timer fires. Deletion is
      // suspended even when there is no reason to show; the timer starts only if there is one.
      StatutSTS = StatutSTSWEBCours(ServicesListeCours().RaisonsSTSWEB ? ServicesListeCours().RaisonsSTSWEB(numero) : 0);
      SuspendreSuppression();
      if (StatutSTS.Raisons != 0) MinuterieSTS->SetEnabled(true);
    } else if (const char* cle = CelluleRaisonPlacesPossibles(colonne, cours.StatutCours, cours.RaisonEchec)
                                     ? CleRaisonPlacesPossibles(cours.StatutCours, cours.RaisonEchec)
                                     : nullptr) {
      // The reason in its yellow box until the release; no deletion drag starts from here.
      SuspendreSuppression();
      // A box left from an earlier press goes first, so that at most one exists.
      delete BoiteRaison.data();
      auto* b = new QLabel(Fiche.Controle->ListeInterne(), Qt::ToolTip | Qt::FramelessWindowHint);
      b->setText((cours.RaisonEchec == 9 ? QStringLiteral(" ") : QString()) + flcTexte(cle));
      b->setStyleSheet(QStringLiteral("QLabel { background: #FFFF00; color: black; padding: 0 4px; }"));
      b->adjustSize();
      // Comes after adjustSize, which fits the width to the text; the height is then forced to 30.
      b->setFixedHeight(30);
      b->move(Souris);
      b->show();
      BoiteRaison = b;
    }
  };
  // Undoes what the press began. The export part answers to the left button alone, while the
  // reason box, the suspended deletion and the STSWEB box are dealt with for any button.
  l.OnMouseUp = [this](QWidget*, Qt::MouseButton bouton, Qt::KeyboardModifiers, int, int) {
    if (bouton == Qt::LeftButton) {
      if (VieExport.BoiteAutorisee()) MinuterieBoite->SetEnabled(false);
      if (VieExport.Relacher() && BoiteExport) {
        BoiteExport->hide();
        // Deletion waits for the event loop, so the pointer is cleared by hand: from here on the
        // box counts as gone.
        BoiteExport->deleteLater();
        BoiteExport.clear();
      }
    }
    delete BoiteRaison.data();
    RetablirSuppression();
    FermerInfosExportSTS();
  };
  l.OnMouseMove = [this](QWidget*, Qt::KeyboardModifiers touches, int x, int y) {
    TBVSkinListe& liste = *Fiche.Controle;
    const TListCoord cellule = liste.CelluleAuPoint(x, y, liste.CalculerInfosDessin());
    if (cellule.Y >= liste.FixedRows() && cellule.X >= liste.FixedCols()) {
      // The hand over a cell that opens a box on a press (no key or button held).
      QWidget* interne = liste.ListeInterne();
      interne->unsetCursor();
      const std::uint32_t numero = CoursEnLigne(cellule.Y);
      TypeCours cours;
      // With a button held the cursor and StatutSTS are left alone, so moving over other cells
      // cannot change the status that a running timer is about to show.
      if (touches == Qt::NoModifier && QGuiApplication::mouseButtons() == Qt::NoButton &&
          TCours::Lire(Fiche.Base(), numero, cours)) {
        const std::string colonne = liste.GetNomColonneAffichee(cellule.X + 1);
        TSurvolCours s;
        s.Colonne = colonne;
        s.X = x;
        s.DroiteCellule = liste.RectangleDeCellule(cellule.X, cellule.Y).Right;
        s.LargeurImage = ImageInfoVert().width();
        s.IndicateursExport = IndicateursExportMorVane(
            cours.StatusExportMorVane, ServicesListeCours().IndicateursExport ? ServicesListeCours().IndicateursExport(numero) : 0);
        s.RaisonsSTSWEB = ServicesListeCours().RaisonsSTSWEB ? ServicesListeCours().RaisonsSTSWEB(numero) : 0;
        s.StatutCours = cours.StatutCours;
        s.RaisonEchec = cours.RaisonEchec;
        if (colonne == flcId(ColCoursStatusExportSTSWEB)) StatutSTS = StatutSTSWEBCours(s.RaisonsSTSWEB);
        if (CurseurMainCours(s)) interne->setCursor(Qt::PointingHandCursor);
      }
    }
    // Moving inside the pressed cell keeps the timer or the box. After a close CelluleSTS is {-1,
    // -1}, which differs from any real cell; closing again then changes nothing.
    if (cellule.X != CelluleSTS.X || cellule.Y != CelluleSTS.Y) FermerInfosExportSTS();
  };
  // The hint of a cell: the kind's text of its column for the row's course.
  l.SurAccederHint = [this](QWidget*, int colonne, int ligne, std::string& nom, int& supplement) -> QString {
    nom = Fiche.Controle->GetNomColonneAffichee(colonne);
    const std::uint32_t numero = CoursEnLigne(ligne);
    TypeCours cours;
    // An empty text means no hint: the row has no course (number 0), the columns are not
    // registered yet so there is no source, or the course cannot be read. TexteBulleCours relies
    // on this test, as it uses the source without checking it.
    if (numero == 0 || Fiche.Source == nullptr || !TCours::Lire(Fiche.Base(), numero, cours)) return {};
    supplement = SupplementBulleCours(nom, cours.Parente == PC_CoursFils);
    return QString::fromStdString(TexteBulleCours(nom, numero, cours));
  };
  l.OnMouseEnter = [this](QWidget*) { Fiche.Controle->ListeInterne()->unsetCursor(); };
  // Continued entry in the site, discipline and label columns: on to the next course to fill.
  l.SurContinuerEdition = [this](QWidget*, const TListCoord& c, TypeToucheDeValidation touche, TListCoord& suivant) {
    TBVSkinListe& liste = *Fiche.Controle;
    const std::string colonne = liste.GetNomColonneAffichee(c.X + 1);
    // Columns outside the continued entry keep the list's own move to the next cell.
    if (!SaisieContinueeSurVides(colonne)) {
      liste.ListeInterne()->ContinuerEdition(c, touche, suivant);
      return;
    }
    // The search asks the lambda row by row; a row whose course cannot be read is not taken as one
    // to fill.
    suivant = {0, LignesJusquAuCoursASaisir(c.Y, liste.RowCount(), [&](int ligne) {
                 TypeCours cours;
                 return TCours::Lire(Fiche.Base(), CoursEnLigne(ligne), cours) &&
                        CoursASaisir(colonne, cours.DansDomaine != 0, cours.Site, cours.Discipline, cours.LibelleCours);
               })};
  };
  l.OnMouseLeave = [this](QWidget*) {
    Fiche.Controle->ListeInterne()->unsetCursor();
    FermerInfosExportSTS();
  };
  l.OnBoutonDeploiementClick = [this](QWidget*) {
    // The toggle comes first, because the button's hint is worked out from the context's flag as
    // it stands after it.
    Fiche.BasculerCoursFils();
    MettreAJourBoutonCoursFils(Fiche);
  };
  l.SurAccederInfoFantome = [this](QWidget*, int, int ligne) {
    // A negative row names no single course, so the drag image gets the general selection text.
    if (ligne < 0) return flcTexte("FicListeCoursSelection");
    return QString::fromStdString(TexteDescriptionCours(Fiche.Base(), CoursEnLigne(ligne)));
  };
}

// Finds the hint by column name, from the same source as the cells. An unlisted column gives an
// empty text.
std::string TGestionListeCours::TexteBulleCours(const std::string& colonne, std::uint32_t numero, const TypeCours& cours) {
  ISourceColonnesCours& s = *Fiche.Source;
  const auto est = [&colonne](std::uint8_t c) { return colonne == flcId(c); };
  if (est(ColCoursProf)) return s.TexteProfesseurs(numero);
  if (est(ColCoursMatiere)) return s.TexteMatiere(numero);
  if (est(ColCoursClasse)) return s.TexteClasses(numero);
  if (est(ColCoursGroupeAGenerer)) return s.TexteGroupeAGenerer(numero);
  if (est(ColCoursSalle)) return s.TexteSalles(numero);
  if (est(ColCoursSite)) return s.TexteSite(numero);
  if (est(ColLibelleCours)) return s.NomLibelle(numero);
  if (est(ColDateDerniereModifCours)) return s.TexteDateModification(numero);
  if (est(ColCoursAlt)) {
    // The call needs this output, but the hint uses the text alone.
    bool numerique = false;
    return s.TexteAlternance(numero, numerique);
  }
  if (est(ColCoursDiscipline)) {
    const std::string nom = s.NomDiscipline(numero), libelle = s.LibelleDiscipline(numero);
    // A space goes in only when both parts exist: "A" and "Maths" give "A Maths", while an empty
    // name gives "Maths" with no space before it.
    return nom.empty() || libelle.empty() ? nom + libelle : nom + " " + libelle;
  }
  if (est(ColCoursStatusExportMorVane)) {
    // Without the service the flags are 0 and the course's own status decides; a null key gives an
    // empty hint.
    const std::uint16_t f = ServicesListeCours().IndicateursExport ? ServicesListeCours().IndicateursExport(numero) : 0;
    const char* cle = CleBulleExportMorVane(cours.StatusExportMorVane, f);
    return cle != nullptr ? TraduireOuCle(cle) : std::string();
  }
  return {};
}

// Brings the duration and count labels of the title bar up to date, after each count of the form.
// Without the state service they are left as they are; without a base the durations stay as that
// service gave them.
void TGestionListeCours::AfficherEnteteListeCours() {
  if (!ServicesListeCours().EtatEntete) return;
  TEtatEnteteCours e = ServicesListeCours().EtatEntete();
  TNetBase* base = Fiche.Base();
  if (base != nullptr && base->Contexte() != nullptr) {
    TCalculDureeCours& durees = TCalculDureeCours::De(base);
    // The totals count the courses' steps at the base's step length (unset, they read 0).
    if (const double pas = GrilleDeBase(base).LongueurPas; durees.DureePas.Valeur() != pas) {
      durees.DureePas = TDuree(pas);
      durees.ARecalculer = true;
    }
    TOutilDuree::FormaterDuree(*base->Contexte(), durees.DureeCoursSelectionnes(), e.DureeExtraction);
    TOutilDuree::FormaterDuree(*base->Contexte(), durees.DureeTousCours(), e.DureeTous);
    const TContexteFichesCours* c = Fiche.Contexte();
    // With no context or no global sheet, a default duration is formatted instead.
    const TDuree fiche = c != nullptr && c->FicheGlobale != nullptr ? c->FicheGlobale->VolumeHoraire : TDuree();
    TOutilDuree::FormaterDuree(*base->Contexte(), fiche, e.DureeFiche);
  }
  const TComptesListeCours n = Fiche.Compter();
  // The counter takes an unsigned number: a negative row count is brought to 0 rather than turning
  // into a huge value.
  const TCompteursCours t =
      CompteursListeCours(e, n.Affiches, n.HorsFils, static_cast<std::uint32_t>(std::max(0, Fiche.Controle->NombreLignesSelectionnees())));
  Fiche.Forme.LibelleSelection->setVisible(t.Afficher);
  Fiche.Forme.LibelleExtraction->setVisible(t.Afficher);
  if (!t.Afficher) return;
  // Narrow, each sized to its text, at the right of the title bar.
  int droite = Fiche.Forme.PanneauTitre->width() - 4;
  for (TBVLabel* l : {Fiche.Forme.LibelleSelection, Fiche.Forme.LibelleExtraction}) {
    l->SetCaption(QString::fromStdString(l == Fiche.Forme.LibelleSelection ? t.Selection : t.Extraction));
    const int largeur = l->fontMetrics().horizontalAdvance(l->Caption()) + 8;
    l->setGeometry(droite - largeur, l->y(), largeur, l->height());
    droite -= largeur + 4;
  }
}

// Aligns the catalogue with the settings before it is applied to the list, for three columns whose
// display depends on them. A negative authorisation leaves the catalogue's choice alone, 0 takes
// the displayable option away, another value grants it.
void TGestionListeCours::AvantCatalogue() {
  ICatalogueColonnes* catalogue = CatalogueColonnesListes();
  if (catalogue == nullptr) return;
  for (const std::uint8_t n : {ColCoursDiscipline, ColCoursStatusExportSTSWEB, ColCoursCoEns}) {
    const int autorise = AutorisationForceeCours(flcId(n), Fiche.Reglages);
    TLigneCatalogueColonne ligne;
    if (autorise < 0 || !TrouverColonne(*catalogue, Fiche.Forme.Groupe(), Fiche.Forme.Membre.NumeroListe, flcId(n), ligne))
      continue;
    // The search gets a copy as its key, so ligne keeps what TrouverColonne read, whatever the
    // search does to the key.
    TLigneCatalogueColonne cle = ligne;
    std::uint32_t numero = 0;
    // The search may move the catalogue's current position; saving and restoring it keeps a
    // reading in progress elsewhere on its place.
    catalogue->EmpilerPosition();
    const bool trouve = catalogue->Chercher(cle, numero) == TStatutCatalogue::Exact;
    catalogue->DepilerPosition();
    if (!trouve) continue;
    // One bit changes and the column's other options are kept. The cast is needed because the bit
    // operations give an int.
    ligne.Options = static_cast<std::uint8_t>(autorise != 0 ? ligne.Options | OptionColonneAffichable
                                                            : ligne.Options & ~OptionColonneAffichable);
    catalogue->Ecrire(numero, ligne);
  }
}

// Puts the button in the title cell of the co-teaching column, and hides it when the setting is
// off, the column is absent or not visible, or its title does not start right of the list's edge.
// It must run again after anything that moves columns.
void TGestionListeCours::PlacerBoutonCoEnseignement() {
  if (!Fiche.Reglages.GestionCoEnseignement) {
    BoutonCoEnseignement->hide();
    return;
  }
  TBVSkinListe& l = *Fiche.Controle;
  const std::string id = flcId(ColCoursCoEns);
  const int numero = l.NumeroColonne(id);
  if (numero < 1 || !l.ColonneVisible(id)) {
    BoutonCoEnseignement->hide();
    return;
  }
  int place = 0;
  // Finds the column's displayed place, which differs from its registered number once columns are
  // moved. Places start at 1, cells at 0, hence place - 1 below.
  for (int p = 1; p <= l.NombreColonnesNommees() && place == 0; ++p)
    if (l.GetNomColonneAffichee(p) == id) place = p;
  const TRect titre = l.RectangleDeCellule(place - 1, 0);
  if (titre.Left <= 0) {
    BoutonCoEnseignement->hide();
    return;
  }
  // Three pixels in from the left and centred in height: a title 20 high and a button of 16 leave
  // 2 pixels above it.
  BoutonCoEnseignement->move(titre.Left + 3, titre.Top + (titre.Hauteur() - BoutonCoEnseignement->height()) / 2);
  BoutonCoEnseignement->show();
}

// Publishes the selection in a fixed order: the form first, then the context's set of courses,
// refilled from the shared selection, then the course sheet, and the count last, which also
// refreshes the title labels.
void TGestionListeCours::NotifierSelectionCours() {
  // Selecting the rows again signals the selection: one publication at a time.
  if (EnPublication) return;
  EnPublication = true;
  // Not synchronised, the marked courses are the ones selected (those the list shows).
  if (!SelectionSynchronisee()) Fiche.AppliquerSelection(SelectionsParGenre()[Fiche.Forme.Membre.GenreSelection].SelectionReference);
  // The course sheet, not a resource of the list, gives the zoomed timetable its resource.
  Fiche.Forme.NotifierSelection(false, false);
  // Lowered before the context is updated: nothing below may select rows of this list, or a second
  // publication would start inside this one.
  EnPublication = false;
  if (TContexteFichesCours* c = Fiche.Contexte()) {
    c->CoursSelectionnes.Vider();
    const TypeInfosListe& infos = SelectionsParGenre()[Fiche.Forme.Membre.GenreSelection];
    for (std::uint32_t i = 0; i < infos.Selection.Nombre(); ++i) (void)c->CoursSelectionnes.Inserer(infos.Selection.Elements()[i]);
    // The course sheet takes the selected courses and shows them (when the user keeps it on).
    if (c->FicheGlobale != nullptr) {
      c->FicheGlobale->Vider();
      c->FicheGlobale->Cours.Assigner(c->CoursSelectionnes);
      c->GetAffichages().ActualiserFicheCours(true);
    }
  }
  Fiche.Controle->Invalidate();
  if (Fiche.Composition() != nullptr) ActualiserAffichages(false);
  Fiche.Forme.Compter();
}

void TGestionListeCours::NotifierSelectionCoursAvecPatience() {
  // Tested here as well as in NotifierSelectionCours, so that a signal raised during a publication
  // does not open a waiting box for nothing.
  if (EnPublication) return;
  const auto n = static_cast<std::uint32_t>(std::max(0, Fiche.Controle->NombreLignesSelectionnees()));
  if (PublicationCoursSousPatience(n))
    ExecuterAvecPatience2(flcTexte("FicListeCoursSelectionEnCours"), [this] { NotifierSelectionCours(); });
  else
    NotifierSelectionCours();
}

// Builds, places and shows an information box, and returns it to the caller, who keeps it and
// closes it. It is a child of the list, so it goes with the list at the latest.
TBVSkinBoiteDeDialogueNCheckBox* TGestionListeCours::OuvrirBoite(const TBoiteInfos& boite) {
  // A check-box message box with the title and the lines, or the title alone (a frame goes in).
  auto* b = TBVSkinBoiteDeDialogueNCheckBox::Creer(Fiche.Controle->ListeInterne(), SkinCadres(), 0,
                                                   boite.Lignes.empty() ? flcTexte(boite.Titre) : QString());
  b->setWindowFlag(Qt::WindowStaysOnTopHint, true);
  // The box takes neither focus nor modality and has no close button: the list has to go on
  // receiving the mouse release that ends the display.
  b->setWindowFlag(Qt::WindowDoesNotAcceptFocus, true);
  b->setWindowModality(Qt::NonModal);
  b->SetBoutonFermerTitre(false);
  INCheckBox& n = *b->NCheckBox;
  if (!boite.Lignes.empty()) {
    b->SetAvecTitre(false);
    QStringList lignes;
    for (const std::string& ligne : boite.Lignes) lignes << flcTexte(ligne);
    n.SetTitreMessage(flcTexte(boite.Titre));
    n.SetMessage(lignes.join(QLatin1Char('\n')));
  }
  n.SetLargeur(boite.Largeur);
  n.SetHauteurMin(boite.Marge);
  const QWidget* liste = Fiche.Controle;
  const QPoint coin = liste->mapToGlobal(QPoint(0, 0));
  // The width must be set by now, since the place is worked out from it, the list's lower left
  // corner and the pointer at the press.
  const TPointEcran p = PlacerBoiteInfos(coin.x(), coin.y() + liste->height(), {Souris.x(), Souris.y()}, b->width());
  b->move(p.X, p.Y);
  b->show();
  return b;
}

// Builds the export box when the timer fires. A non-empty title gives a message box; otherwise
// flags that call for the detail give a box holding the service's frame; in the remaining cases
// there is no box, and VieExport is told so.
void TGestionListeCours::AfficherDetailExport() {
  MinuterieBoite->SetEnabled(false);
  // VieExport decides whether the press still calls for a box; if not, nothing is built.
  if (!VieExport.Echeance()) return;
  TBVSkinBoiteDeDialogueNCheckBox* boite = nullptr;
  if (Fiche.Reglages.GestionMorvane) {
    const std::uint32_t numero = CoursPresse;
    TypeCours cours;
    std::uint16_t f = 0;
    if (TCours::Lire(Fiche.Base(), numero, cours) && ServicesListeCours().IndicateursExport)
      f = IndicateursExportMorVane(cours.StatusExportMorVane, ServicesListeCours().IndicateursExport(numero));
    const TBoiteInfos b = BoiteExportMorVane(f);
    if (!b.Titre.empty()) {
      boite = OuvrirBoite(b);
    } else if (GenreBoiteExport(f) == TGenreBoiteExport::Detail && ServicesListeCours().CadreDetailExport) {
      TBoiteInfos titre;
      titre.Titre = "FicListeCoursDetaildesCours";
      boite = OuvrirBoite(titre);
      // The export detail frame in place of the box's message frame, the box sized to it.
      if (QWidget* cadre = ServicesListeCours().CadreDetailExport(numero)) {
        if (QWidget* message = boite->Cadre()) message->hide();
        // The frame becomes a child of the box, so deleting the box deletes it too. A reparented
        // widget is hidden by Qt, hence the show() below.
        cadre->setParent(boite->PanneauContenu());
        cadre->move(0, 0);
        cadre->show();
        boite->SetClientWidth(cadre->width());
        boite->SetClientHeight(cadre->height());
      }
    }
  }
  // VieExport is asked again once the box is built, since its state may no longer want it; the box
  // is then removed at once and BoiteExport ends up null.
  if (!VieExport.Construite(boite != nullptr) && boite != nullptr) {
    boite->hide();
    delete boite;
    boite = nullptr;
  }
  BoiteExport = boite;
}

void TGestionListeCours::AfficherInfosExportSTS() {
  // An earlier box is deleted before the pointer is reused, otherwise it would stay on screen with
  // nothing left to close it.
  delete BoiteSTS.data();
  BoiteSTS = OuvrirBoite(BoiteSTSWEB(StatutSTS));
}

// Called on a release, on leaving the list and on changing cell, often with nothing open: stopping
// a stopped timer and deleting null have no effect. The cell is reset so that no real cell matches
// it.
void TGestionListeCours::FermerInfosExportSTS() {
  MinuterieSTS->SetEnabled(false);
  delete BoiteSTS.data();
  CelluleSTS = {-1, -1};
}

void MettreAJourBoutonCoursFils(TFicheListeCours& fiche) {
  const TContexteFichesCours* c = fiche.Contexte();
  const bool fils = c != nullptr && c->AfficherCoursFils;
  fiche.Controle->SetAideBoutonDeploiement(flcTexte(fils ? "FicListeCoursAfficherLesCoursFils" : "FicListeCoursMasquerLesCoursFils"));
}

// Call it once per sheet: a second call would add another handler object on the same list. The
// object needs no owner here, being a child of the sheet. The options are set whatever the mode,
// since the modification and deletion requests take consultation and read-only into account.
void InstallerListeCours(TFicheListeCours& fiche) {
  TBVSkinListe& l = *fiche.Controle;
  l.SetZoKOptions(AvecMultiSelec | AvecSuppression | AvecModification);
  l.SetAvecBoutonCle(true);
  l.SetAideBoutonCle(flcTexte("FicListeCoursHintPersonnaliserListe"));
  l.SetAvecBoutonDeploiement(true);
  (void)new TGestionListeCours(fiche);
  MettreAJourBoutonCoursFils(fiche);
}

}  // namespace brevanor
