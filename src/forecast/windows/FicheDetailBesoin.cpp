/*
 * Shows and edits one discipline's needs or its teachers' contributions in a modal list. The mode
 * given at creation selects the columns, the buttons and the extra controls: needs can be unfolded
 * and moved to another discipline, definitive teachers get a totals row, provisional teachers a
 * creation row and a restitution field. Rows, texts and changes to the base go through the model
 * Detail; the window translates grid rows to model rows, asks for values through replaceable
 * callbacks, then calls Lister to refill the lists. Creer must be used to build it, since the
 * constructor makes no control.
 */
#include "forecast/windows/FicheDetailBesoin.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <algorithm>

#include "forecast/windows/FicheBesoinsMoyens.h"
#include "forecast/windows/models/BesoinsMoyens.h"
#include "kernel/Traduire.h"
#include "model/courses/Professeurs.h"
#include "model/reference/Disciplines.h"
#include "model/orders/TableGenre.h"
#include "netbase/NetBase.h"
#include "netbase/NetBaseZoK.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/lists/FicheHeuresAHE.h"
#include "ui/resources/EditionProfesseurs.h"
#include "ui/kit/controls/Edition.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/kit/models/FormatsTexte.h"
#include "ui/kit/windows/Messages.h"
#include "ui/resources/ModificationsListes.h"

namespace brevanor {

namespace {

using Genre = TLigneDetailBesoin::Genre;
constexpr int fdbMarge = 2, fdbDecalage = 2, fdbBouton = 25;
// A column's name is its number as text, which lets the title painter get the number back from the
// name.
constexpr const char* fdbColonnes[] = {"1", "2", "3", "4", "5"};
constexpr int fdbLargeursBesoins[] = {180, 130, 90, 90};
constexpr int fdbLargeursApports[] = {180, 82, 82, 82, 82};
constexpr const char* fdbTitresBesoins[] = {"FicDetailBesoinMatiere", "FicDetailBesoinStructure",
                                            "FicDetailBesoinEnseigne", "FicDetailBesoinPondere"};
constexpr const char* fdbTitresApports[] = {"FicDetailBesoinNomRessource", "FicDetailBesoinTitreAHEE",
                                            "FicDetailBesoinTitreAHEA", "FicDetailBesoinApportProf",
                                            "FicDetailBesoinApportHeures"};

QString fdbQ(const std::string& s) { return QString::fromStdString(s); }
QString fdbTexte(std::string_view cle) { return QString::fromStdString(TraduireOuCle(cle)); }

// The disciplines in the order of their label then name (the empty one first, as "none").
std::vector<std::uint32_t> fdbDisciplines(TNetBase* base) {
  std::vector<std::uint32_t> liste;
  (void)TDiscipline::PourChaque(base, 6, [&](std::uint32_t d, const TypeDiscipline&) {
    liste.push_back(d);
    return false;
  });
  const std::uint32_t vide = TDiscipline::NumeroVide(base);
  const auto it = std::find(liste.begin(), liste.end(), vide);
  // Brings the empty discipline to the front and keeps the order of the others: with 1 as the
  // empty one, 5, 8, 1, 9 becomes 1, 5, 8, 9. ChoisirDiscipline relies on this, as it labels row 0
  // as "none".
  if (it != liste.end()) std::rotate(liste.begin(), it, it + 1);
  return liste;
}

}  // namespace

// Only the model is built here; the controls and the callbacks come from FormCreate.
TFicheDetailBesoin::TFicheDetailBesoin(TNetBase* base, std::uint32_t discipline, TModeDetailBesoin mode, bool parClasse,
                                       QWidget* owner)
    : TBVSkinFormArrondie(owner), Base(base) {
  Detail = std::make_unique<TDetailBesoin>(base, discipline, mode, parClasse);
}

TFicheDetailBesoin* TFicheDetailBesoin::Creer(TNetBase* base, std::uint32_t discipline, TModeDetailBesoin mode,
                                              bool parClasse) {
  // The registered callback does nothing: FormCreate is called directly below, once the object is
  // complete. The caller owns the window returned.
  EnregistrerConstructeurFenetreArrondie("TFicheDetailBesoin", [](TBVCustomFormArrondie*) {});
  TFicheDetailBesoin* f = CreerFenetreArrondie<TFicheDetailBesoin>(base, discipline, mode, parClasse);
  f->FormCreate();
  return f;
}

// Creates the controls, sets the default callbacks, defines the columns for the mode, then fills
// and places everything. The order matters at the end: Lister gives the lists their rows, and the
// height is set before Disposer, which reads both.
void TFicheDetailBesoin::FormCreate() {
  const TModeDetailBesoin mode = Detail->Mode();
  setObjectName("FicheDetailBesoin");
  SetCaption(fdbQ(Detail->Titre()));
  Image = ImageParNom("DeployerPourLigne");
  ListeDetail = new TBVSkinListe(this);
  ListeTotalDetail = new TBVSkinListe(this);
  ListeTotalDetail->hide();
  BtnFermer = new TBVbsSkinButton(this);
  BtnFermer->SetCaption(fdbTexte("FicDetailBesoinFermer"));
  BtnFermer->OnClick = [this](QWidget*) {
    ModalResult = 2;
    hide();
  };
  BtnModifierDiscipline = new TBVbsSkinButton(this);
  BtnModifierDiscipline->SetCaption(fdbTexte("FicDetailBesoinModifierDiscipline"));
  BtnModifierDiscipline->OnClick = [this](QWidget*) { ChangerDiscipline(); };
  LabelRestitutionDeMoyens = new QLabel(fdbTexte("FicDetailBesoinRestitutionDeMoyens"), this);
  InputRestitutionDeMoyens = new TPanneauDotationTRMD(this);
  InputRestitutionDeMoyens->SurDoubleClic = [this] { SaisirRestitution(); };
  const bool besoins = mode == TModeDetailBesoin::Besoins, provisoires = mode == TModeDetailBesoin::Provisoires;
  BtnModifierDiscipline->setVisible(besoins);
  // Stays disabled until MettreAJourBouton finds a selection whose discipline can be changed.
  BtnModifierDiscipline->setEnabled(false);
  LabelRestitutionDeMoyens->setVisible(provisoires);
  InputRestitutionDeMoyens->setVisible(provisoires);
  InputRestitutionDeMoyens->Texte = fdbQ(TexteDureeTRMD(Base, Detail->Restitution()));

  // The callbacks from here to ChoisirDiscipline are defaults that can be replaced. Their callers
  // test them first: without an entry callback nothing is entered, without Informer a refusal is
  // silent, and without Demander the change goes on unconfirmed.
  Demander = [](const std::string& texte) { return AfficherMessage(true, texte, {}, 3, MDBYes | MDBNo) == mrYes; };
  Informer = [](const std::string& texte) {
    QApplication::beep();
    AfficherMessage(false, texte, {}, 0, MDBOk);
  };
  // The editor is opened on ListeDetail, so the rectangle has to be in that list's coordinates,
  // even for a field outside it.
  SaisirDuree = [this](const TRect& r, TDuree& valeur, TDuree maximum) {
    return SaisirDureeTDuree(ListeDetail, r, true, false, 0, TDuree(0), maximum, valeur);
  };
  // Neither editor is given a teacher number; ActionCellule first moves the teachers' table to the
  // row's teacher.
  EditerAHE = [this](bool decharge) {
    return decharge ? EditerAHEGenreA(Base, false) : EditerAHEGenreE(Base, false);
  };
  SaisirNom = [this](int ligne, std::string& nom) {
    TypeToucheDeValidation touche{};
    QString texte;
    if (!EditerCelluleTexte(ListeDetail->ListeInterne(), 0, 0, ligne, 30, false, true, &ToucheRetourOuTabulation, touche,
                            texte))
      return false;
    // The name is written only after a validated edit; a cancelled one leaves the caller's string
    // untouched.
    nom = texte.toStdString();
    return true;
  };
  ChoisirDiscipline = [this]() -> std::uint32_t {
    const std::vector<std::uint32_t> liste = fdbDisciplines(Base);
    TChoixListe choix;
    choix.Legende = TraduireOuCle("FicDetailBesoinDisciplines");
    choix.Annuler = TraduireOuCle("FicDetailBesoinFermer");
    choix.NombreLignes = static_cast<std::int32_t>(liste.size());
    // The column functions capture the list by copy, so they don't depend on this function's
    // local. Row 0 shows the "none" text in place of the discipline's name, but choosing it still
    // answers its real number.
    choix.Colonnes = {{70, 0, MargeLigneChoix,
                       [this, liste](std::int32_t r) {
                         return r == 0 ? TraduireOuCle("FicCoursAucune") : TDiscipline::GetNom(Base, liste[r]);
                       }},
                      {120, 0, MargeLigneChoix,
                       [this, liste](std::int32_t r) { return TDiscipline::GetLibelle(Base, liste[r]); }}};
    const std::int32_t rang = RangDeLigneChoisie(TServicesModificationsListesKit().ChoisirDansListe(choix));
    // 0 stands for no choice, and ChangerDiscipline stops on it.
    return rang >= 0 && static_cast<std::size_t>(rang) < liste.size() ? liste[rang] : 0u;
  };

  TBVSkinListe& l = *ListeDetail;
  if (TZoKStringList* interne = l.ListeInterne()) {
    interne->SetDefaultRowHeight(18);
    interne->LibelleCreationCourt = interne->LibelleCreationLong = fdbTexte("FicDetailBesoinNouveau");
  }
  l.SurAccederAuPremier = [](QWidget*, TListCoord) { return true; };
  l.SurAvancer = [](QWidget*, TListCoord) { return true; };
  l.SurSelection = [this](QWidget*) { MettreAJourBouton(); };
  l.SurRequeteModification = [](QWidget*, TListCoord) { return true; };
  // Creation and deletion are allowed for provisional teachers only, in step with the options set
  // on the list further down.
  l.SurRequeteCreation = [provisoires](QWidget*, TListCoord) { return provisoires; };
  l.SurRequeteSuppression = [provisoires](QWidget*, TListCoord) { return provisoires; };
  l.SurSuppression = [this](QWidget*) {
    const std::vector<std::size_t> choisies = Choisies();
    // Deletes one teacher at a time: with no row or several rows selected, nothing happens.
    if (choisies.size() != 1 || choisies[0] >= Detail->LignesApport().size()) return;
    // The teacher list's deletion, with its confirmation and its refusals.
    const std::uint32_t p = Detail->LignesApport()[choisies[0]].Professeur;
    if (TNetGenre* t = TAccesProfesseurs::Table(Base); t != nullptr && t->AllerA(p)) (void)SupprimerProfesseurCourant();
    // The rows are read again whatever the deletion answered, because its result is ignored.
    Detail->Construire();
    Lister();
  };
  l.SurAccederInfoFantome = [this](QWidget*, int, int ligne) {
    const int rang = RangDe(ligne);
    return TexteFantome(rang);
  };
  const TPeintreCellule titre = [this](TZoKCustomList*, int c, int r, TListZoKDrawState, TRect& rect) {
    // Only row 0 carries titles; the second fixed row of the provisional mode is the creation row.
    if (r != 0 || ListeDetail->Canevas() == nullptr) return;
    // The number comes from the displayed column's name and not from its position, so a title
    // follows its column. Name "3" gives index 2 of the titles: FicDetailBesoinEnseigne for needs,
    // FicDetailBesoinTitreAHEA for contributions. Without a usable name atoi gives 0, which the
    // next test rejects.
    const int numero = std::atoi(ListeDetail->GetNomColonneAffichee(c + 1).c_str());
    const bool parBesoins = Detail->Mode() == TModeDetailBesoin::Besoins;
    if (numero < 1 || numero > (parBesoins ? 4 : 5)) return;
    QPainter& p = *ListeDetail->Canevas();
    p.save();
    QFont f = p.font();
    f.setBold(true);
    p.setFont(f);
    DessinerTexteCelluleSansFond(p, rect, fdbMarge, fdbDecalage,
                                 fdbTexte((parBesoins ? fdbTitresBesoins : fdbTitresApports)[numero - 1]), DT_CENTER);
    p.restore();
  };
  const int colonnes = besoins ? 4 : 5;
  for (int c = 1; c <= colonnes; ++c) {
    const auto col = static_cast<std::uint8_t>(c);
    // Every needs column acts, as an action there unfolds the row; among the contributions, the
    // hours column is display only.
    const bool agit = besoins || c != ColApportHeures;
    const TRappelEdition action = [this, col](TZoKCustomList*, int, int r, bool& continuer, TypeToucheDeValidation&) {
      continuer = false;
      ActionCellule(col, r);
    };
    l.AjouterColonne(fdbColonnes[c - 1], besoins ? fdbLargeursBesoins[c - 1] : fdbLargeursApports[c - 1], {},
                     agit ? action : TRappelEdition{},
                     [this, col](TZoKCustomList*, int, int r, TListZoKDrawState, TRect& rect) { Peindre(col, r, rect); },
                     {}, titre);
    l.SetColonneModifiable(fdbColonnes[c - 1], agit);
  }
  // Provisional mode has the titles at row 0 and the creation row at row 1, so its first teacher
  // is at row 2; elsewhere the data starts at row 1.
  l.SetFixedRows(provisoires ? 2 : 1);
  l.SetZoKOptions(provisoires ? (AvecCreation | AvecSuppression | AvecModification) : AvecModification);
  if (mode == TModeDetailBesoin::Definitifs) {
    ListeTotalDetail->show();
    ListeTotalDetail->SetFixedRows(0);
    ListeTotalDetail->SetZoKOptions(0);
    // One row under the list's columns: no vertical bar, so its cells line up with the list's.
    ListeTotalDetail->SetScrollBars(ssNone);
    // Same names and widths as the contributions list, so each total stands under its column.
    for (int c = 1; c <= 5; ++c) {
      const auto col = static_cast<std::uint8_t>(c);
      ListeTotalDetail->AjouterColonne(fdbColonnes[c - 1], fdbLargeursApports[c - 1], {}, {},
                                       [this, col](TZoKCustomList*, int, int, TListZoKDrawState, TRect& rect) {
                                         PeindreTotal(col, rect);
                                       });
    }
    ListeTotalDetail->SurAccederAuPremier = [](QWidget*, TListCoord) { return true; };
    ListeTotalDetail->SurAvancer = [](QWidget*, TListCoord) { return true; };
  }
  Lister();
  SetClientHeight(mode == TModeDetailBesoin::Definitifs ? 400 : 370);
  Disposer();
}

TFicheDetailBesoin::~TFicheDetailBesoin() = default;

// The rank must come from RangDe, since it is used as an index once it is not negative. Need rows
// have no teacher and give an empty text.
QString TFicheDetailBesoin::TexteFantome(int rang) const {
  if (rang < 0 || Detail->Mode() == TModeDetailBesoin::Besoins) return {};
  return fdbQ(TAccesProfesseurs::GetNomFormate(Base, Detail->LignesApport()[static_cast<std::size_t>(rang)].Professeur, 0));
}

// Refills the lists from the model's present rows without rebuilding them; callers that changed
// the base outside the model call Detail->Construire() first.
void TFicheDetailBesoin::Lister() {
  const bool besoins = Detail->Mode() == TModeDetailBesoin::Besoins;
  // Maps a displayed rank to an index in Detail->Lignes(): folded rows are absent from it, so the
  // two differ as soon as something is folded. It has to be renewed after each unfolding.
  Affichees = besoins ? Detail->LignesAffichees() : std::vector<std::size_t>{};
  const std::size_t n = besoins ? Affichees.size() : Detail->LignesApport().size();
  ListeDetail->InitialiserLignes(static_cast<int>(n), 2, 0);
  // The old selection would point at other rows after the refill, so it is cleared before
  // MettreAJourBouton reads it.
  ListeDetail->ViderSelection();
  // During FormCreate the window isn't shown yet and isVisible() is false, so the mode test is
  // what fills the totals row the first time.
  if (ListeTotalDetail->isVisible() || Detail->Mode() == TModeDetailBesoin::Definitifs)
    ListeTotalDetail->InitialiserLignes(1, 2, 0);
  InputRestitutionDeMoyens->Texte = fdbQ(TexteDureeTRMD(Base, Detail->Restitution()));
  InputRestitutionDeMoyens->update();
  MettreAJourBouton();
  ListeDetail->Invalidate();
  ListeTotalDetail->Invalidate();
}

// Places the controls from the bottom up, the list taking the height left. At 370 without totals,
// the list gets 370 - 25 - 6 = 339 and the buttons start at 342. At 400 with a totals row of 20,
// the list gets 400 - 25 - 6 - 25 = 344, the totals start at 349 and the buttons at 372.
void TFicheDetailBesoin::Disposer() {
  const QRect c = contentsRect();
  const int largeur = ListeDetail->LargeurNecessaire();
  // The minimum of 229 holds the two buttons of the needs mode, which take 3 + 130 + 3 + 90 = 226.
  SetClientWidth(std::max(largeur, 2 * 110 + 9));
  const int bas = ClientHeight();
  const int hTotal =
      Detail->Mode() == TModeDetailBesoin::Definitifs ? std::max(ListeTotalDetail->HauteurNecessaire(), 20) : 0;
  const int hListe = std::max(0, bas - fdbBouton - 6 - (hTotal != 0 ? hTotal + 5 : 0));
  ListeDetail->setGeometry(c.left(), c.top(), largeur, hListe);
  if (hTotal != 0) ListeTotalDetail->setGeometry(c.left(), c.top() + hListe + 5, largeur - 17 + 1, hTotal);
  const int y = c.top() + bas - fdbBouton - 3;
  const int droite = c.left() + ClientWidth() - 3;
  if (BtnModifierDiscipline->isVisible() || Detail->Mode() == TModeDetailBesoin::Besoins) {
    BtnModifierDiscipline->setGeometry(droite - 130, y, 130, fdbBouton);
    BtnFermer->setGeometry(droite - 130 - 3 - 90, y, 90, fdbBouton);
  } else {
    BtnFermer->setGeometry(droite - 90, y, 90, fdbBouton);
  }
  // The label is sized first, because its height sets its position and its right edge sets that of
  // the field.
  LabelRestitutionDeMoyens->adjustSize();
  LabelRestitutionDeMoyens->move(c.left() + 3, c.top() + bas - LabelRestitutionDeMoyens->height() - 6);
  InputRestitutionDeMoyens->setGeometry(LabelRestitutionDeMoyens->geometry().right() + 10, c.top() + bas - 22 - 1, 80, 22);
}

// Turns a grid row into a rank among the displayed rows, or -1. With two provisional teachers and
// two fixed rows, rows 2 and 3 give 0 and 1; the creation row 1 gives -1, and row 4 gives rank 2,
// out of range, so -1 too.
int TFicheDetailBesoin::RangDe(int ligne) const {
  const int rang = ligne - ListeDetail->FixedRows();
  const std::size_t n =
      Detail->Mode() == TModeDetailBesoin::Besoins ? Affichees.size() : Detail->LignesApport().size();
  return rang >= 0 && static_cast<std::size_t>(rang) < n ? rang : -1;
}

// Answers model indexes, not grid rows: into Detail->Lignes() for needs, into
// Detail->LignesApport() otherwise. With Affichees holding 0, 4, 5, a selected row 2 is rank 1 and
// answers 4.
std::vector<std::size_t> TFicheDetailBesoin::Choisies() const {
  std::vector<std::size_t> lignes;
  // The selection counts the rows below the fixed ones from 1.
  for (int i = 1; i <= ListeDetail->NombreLignesSelectionnees(); ++i) {
    const int rang = static_cast<int>(ListeDetail->LigneSelectionnee(i)) - 1;
    // Skips selected rows that match no data row; the fixed rows are added because RangDe expects
    // a grid row.
    if (RangDe(rang + ListeDetail->FixedRows()) < 0) continue;
    lignes.push_back(Detail->Mode() == TModeDetailBesoin::Besoins ? Affichees[static_cast<std::size_t>(rang)]
                                                                  : static_cast<std::size_t>(rang));
  }
  return lignes;
}

void TFicheDetailBesoin::MettreAJourBouton() {
  BtnModifierDiscipline->setEnabled(Detail->Mode() == TModeDetailBesoin::Besoins &&
                                    Detail->PeutChangerDiscipline(Choisies()));
}

// Carries out a cell's action by mode, then column. Needs rows unfold whatever the column;
// contributions open the entry that suits the column. Rows that match no data are ignored, apart
// from the creation row.
void TFicheDetailBesoin::ActionCellule(std::uint8_t colonne, int ligne) {
  std::string message;
  if (Detail->Mode() == TModeDetailBesoin::Besoins) {
    const int rang = RangDe(ligne);
    // Lister runs only when Deployer answers true, as it would clear the selection for nothing
    // otherwise.
    if (rang >= 0 && Detail->Deployer(Affichees[static_cast<std::size_t>(rang)])) Lister();
    return;
  }
  // The creation row of the provisional teachers.
  if (Detail->Mode() == TModeDetailBesoin::Provisoires && ligne == 1 && colonne == ColApportNom) {
    std::string nom;
    // The message is shown only when a validated name is refused by the model; a cancelled entry
    // says nothing.
    if (SaisirNom && SaisirNom(ligne, nom) && !Detail->CreerProfesseur(nom, message) && Informer) Informer(message);
    Lister();
    return;
  }
  const int rang = RangDe(ligne);
  if (rang < 0) return;
  // A copy, so the teacher's number and service stay valid even if the rows are rebuilt during the
  // entry.
  const TLigneApport l = Detail->LignesApport()[static_cast<std::size_t>(rang)];
  // The AHE editor on the row's teacher, then the rows from the base again.
  if (colonne == ColApportAHE || colonne == ColApportDecharge) {
    TNetGenre* t = TAccesProfesseurs::Table(Base);
    // If the teacher can't be found the editor isn't opened, but the rows are still read again.
    if (t != nullptr && t->AllerA(l.Professeur) && EditerAHE) (void)EditerAHE(colonne == ColApportDecharge);
    Detail->Construire();
    Lister();
    return;
  }
  if (colonne != ColApportService) return;
  TDuree valeur = l.Service;
  // The cell is located by the column's name, as its displayed position may differ from its
  // number.
  const TRect cellule = ListeDetail->RectangleDeCellule(ListeDetail->GetRangColonneNommee(fdbColonnes[colonne - 1]), ligne);
  // The maximum is 99 hours written in days: 99 / 24 = 4.125. ModifierService runs only after a
  // validated entry, and Informer only after its refusal.
  if (SaisirDuree && SaisirDuree(cellule, valeur, TDuree(99.0 / 24)) &&
      !Detail->ModifierService(l.Professeur, valeur, message) && Informer)
    Informer(message);
  Lister();
}

void TFicheDetailBesoin::ChangerDiscipline() {
  const std::vector<std::size_t> choisies = Choisies();
  // Asked again here rather than relying on the button's state; it has to refuse an empty
  // selection, since choisies[0] is read below.
  if (!Detail->PeutChangerDiscipline(choisies) || !ChoisirDiscipline) return;
  const std::uint32_t discipline = ChoisirDiscipline();
  // Stops when nothing was chosen, or when the choice is the discipline already shown, before any
  // confirmation is asked.
  if (discipline == 0 || discipline == Detail->Discipline()) return;
  if (Demander && !Demander(TraduireOuCle("FicDetailBesoinModificationDiscipline"))) return;
  std::string message;
  // A refusal without a text stays silent.
  if (!Detail->ChangerDiscipline(choisies[0], discipline, message) && !message.empty() && Informer) Informer(message);
  // Once the last need has moved away there is nothing left to show, so the window closes with the
  // same result as its close button.
  if (Detail->Vide()) {
    ModalResult = 2;
    hide();
    return;
  }
  Lister();
}

void TFicheDetailBesoin::SaisirRestitution() {
  TDuree valeur = Detail->Restitution();
  // The field lies outside the list, so its corner goes through screen coordinates into the
  // list's, where SaisirDuree expects the rectangle.
  const QPoint coin = ListeDetail->mapFromGlobal(InputRestitutionDeMoyens->mapToGlobal(QPoint(0, 0)));
  const TRect zone{coin.x(), coin.y(), coin.x() + InputRestitutionDeMoyens->width(),
                   coin.y() + InputRestitutionDeMoyens->height()};
  if (!SaisirDuree || !SaisirDuree(zone, valeur, TDuree(MaximumSaisieTRMD))) return;
  std::string message;
  // On refusal the model's value stays, and Lister writes it back into the field.
  if (!Detail->ModifierRestitution(valeur, message) && Informer) Informer(message);
  Lister();
}

void TFicheDetailBesoin::Peindre(std::uint8_t colonne, int ligne, TRect& rect) {
  QPainter* p = ListeDetail->Canevas();
  const int rang = RangDe(ligne);
  if (p == nullptr || rang < 0) return;
  p->save();
  if (Detail->Mode() == TModeDetailBesoin::Besoins) {
    const TLigneDetailBesoin& l = Detail->Lignes()[Affichees[static_cast<std::size_t>(rang)]];
    TJeuxCouleurs jeu;
    TBVSkinListe::JeuxCouleursListe(ListeDetail->ListeInterne(), jeu);
    // Falls back on a predefined set when the list has no colours of its own.
    if (jeu.EstVide()) jeu = JeuCouleursPredefini(0);
    const TColor fond = l.Sorte == Genre::Niveau ? jeu.Moyen2 : l.Sorte == Genre::Resume ? jeu.Claire : jeu.Light;
    p->fillRect(VersQRect(rect), VersQColor(fond));
    QFont f = p->font();
    f.setBold(l.Sorte != Genre::Detail);
    p->setFont(f);
    TRect zone = rect;
    // The right end of the cell is reserved from the edge inwards: 16 pixels for the picture on
    // summary rows, then 20 for the modality, and the label gets the rest. In a cell from 0 to
    // 180, a summary row has its picture from 164, its modality from 144 and its label up to 144;
    // a detail row has its modality from 160.
    if (colonne == ColBesoinMatiere && l.Sorte != Genre::Niveau) {
      if (l.Sorte == Genre::Resume) {
        if (!Image.isNull()) p->drawImage(rect.Right - 16 + (16 - Image.width()) / 2, rect.Top + 3, Image);
        zone.Right -= 16;
      }
      TRect modalite = zone;
      modalite.Left = zone.Right - 20;
      DessinerTexteCelluleSansFond(*p, modalite, 0, fdbDecalage, fdbQ(TDetailBesoin::TexteModalite(l.Modalite)), DT_RIGHT);
      zone.Right -= 20;
    }
    DessinerTexteCelluleSansFond(*p, zone, fdbMarge, fdbDecalage, fdbQ(Detail->TexteBesoin(l, colonne)),
                                 colonne == ColBesoinMatiere ? 0 : DT_RIGHT);
  } else {
    const TLigneApport& l = Detail->LignesApport()[static_cast<std::size_t>(rang)];
    // White marks the columns that open an entry. The test relies on the numeric order of the
    // column constants.
    if (colonne >= ColApportAHE && colonne <= ColApportService) p->fillRect(VersQRect(rect), QColor(Qt::white));
    DessinerTexteCelluleSansFond(*p, rect, fdbMarge, fdbDecalage, fdbQ(Detail->TexteApport(l, colonne)),
                                 colonne == ColApportNom ? 0 : DT_RIGHT);
  }
  p->restore();
}

void TFicheDetailBesoin::PeindreTotal(std::uint8_t colonne, TRect& rect) {
  QPainter* p = ListeTotalDetail->Canevas();
  if (p == nullptr) return;
  TJeuxCouleurs jeu;
  TBVSkinListe::JeuxCouleursListe(ListeTotalDetail->ListeInterne(), jeu);
  p->save();
  // An empty colour set is replaced by the predefined one here as well, so the white text keeps a
  // background drawn from a set.
  p->fillRect(VersQRect(rect), VersQColor(jeu.EstVide() ? JeuCouleursPredefini(0).Sombre : jeu.Sombre));
  p->setPen(Qt::white);
  QFont f = p->font();
  f.setBold(true);
  p->setFont(f);
  DessinerTexteCelluleSansFond(*p, rect, fdbMarge, fdbDecalage, fdbQ(Detail->TexteTotal(colonne)),
                               colonne == ColApportNom ? 0 : DT_RIGHT);
  p->restore();
}

void OuvrirDetailBesoinDiscipline(TNetBase* base, std::uint32_t discipline, TModeDetailBesoin mode) {
  // The setting is read at each opening and stays fixed for the life of the window. The modal
  // result is ignored, so a caller that shows these figures has to read them again from the base.
  const bool parClasse = BesoinsParClassesPrev(base);
  std::unique_ptr<TFicheDetailBesoin> f(TFicheDetailBesoin::Creer(base, discipline, mode, parClasse));
  (void)f->Executer();
}

}  // namespace brevanor
