// The courses that hinder the current council session, and the quick priority dialog.
#include "meetings/ui/councils/FicheAffichageCoursGenantSession.h"

#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <map>
#include <stdexcept>

#include "kernel/TableauIndices.h"
#include "kernel/Traduire.h"
#include "meetings/ui/councils/FicheListeSessionsEtConseils.h"
#include "meetings/ui/councils/models/PrioriteCoursGenants.h"
#include "model/councils/SessionsConseil.h"
#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "app/application/ApplicationClientServeur.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Images.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Dialogues.h"
#include "ui/kit/windows/Messages.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/resources/models/TextesCours.h"
#include "ui/displays/BasesProgramme.h"

namespace brevanor {

namespace {

// Lists the courses that hinder the current council session and lets the user change their
// priority, by a click in a row or through a small dialog opened from the title. Actualiser reads
// the session from the context, fills the table, then has Trier order it and fill the list; a
// priority change ends by going through Actualiser again. Cell texts are not stored: Texte reads
// them from the course table whenever a cell is painted, hinted or sorted. In consultation mode
// the list has one fixed row and no editing; otherwise a second fixed row carries the pencil that
// opens the dialog.
constexpr const char* facClasse = "TFicheAffichageCoursGenantSession";
// One-character names, because Texte, Peindre and the titles work from the first character. The
// hints above the columns and the widths in DefinirColonnes follow this same order.
constexpr const char* facColonnes[] = {"1", "2", "3", "4", "5", "6"};
constexpr const char* facHints[] = {"FicAffCoursGenantSessionHint1", "FicAffCoursGenantSessionHint2",
                                    "FicAffCoursGenantSessionHint3", "FicAffCoursGenantSessionHint4",
                                    "FicAffCoursGenantSessionHint5", "FicAffCoursGenantSessionHint6"};
// The display's remembered sort column, kept between visits.
std::string facColonneTri = "4";

QString facTexte(const std::string& t) { return QString::fromStdString(t); }

// Gives nullptr when the kit or its application is not set up, so the dialog can be created
// without a main skin.
TBVbsSkinData* facSkin() {
  return ContexteKit() != nullptr && EtatAffichages().Application != nullptr ? EtatAffichages().Application->SkinPrincipale()
                                                                              : nullptr;
}

// The course table positioned on a course for the course texts; its position kept.
template <class F>
std::string facTexteCours(TNetBase* base, std::uint32_t cours, F texte) {
  TNetGenre* t = TCours::Table(base);
  std::string r;
  // An empty text stands both for a missing table and for a course that is not found; callers do
  // not tell the two apart.
  if (t == nullptr) return r;
  // Made before the move, so the position kept is the one the caller had. The text functions work
  // on the table's current course, which is why the table has to be moved at all.
  TPositionGardee garde(t);
  if (t->AllerA(cours)) texte(r);
  return r;
}

}  // namespace

// ---- The quick priority dialog

TFicheChoixAffectationPrioriteCours::TFicheChoixAffectationPrioriteCours(QWidget* parent)
    : TBVSkinFrame(parent),
      BtnAffecterATousLesCours(new TBVSkinRadioButton(this)),
      BtnAffecterAuxCoursSelectionnes(new TBVSkinRadioButton(this)),
      BtnEnleverATousLesCours(new TBVSkinRadioButton(this)),
      BtnEnleverAuxCoursSelectionnes(new TBVSkinRadioButton(this)) {
  // Four buttons 24 pixels apart, at heights 8, 32, 56 and 80.
  int y = 8;
  for (TBVSkinRadioButton* b : {BtnAffecterATousLesCours, BtnAffecterAuxCoursSelectionnes, BtnEnleverATousLesCours,
                                BtnEnleverAuxCoursSelectionnes}) {
    b->setGeometry(12, y, Largeur - 24, 20);
    y += 24;
  }
  resize(Largeur, Hauteur);
  // A provisional count that gives the captions a first state; Executer sets the real one before
  // the dialog is shown.
  SetSelection(2);
}

// Adapts captions and enabled buttons to the number of selected rows. The first button is checked
// again at the end, so a choice on the selection never stays checked while it is disabled.
void TFicheChoixAffectationPrioriteCours::SetSelection(std::uint32_t selection) {
  const TEtatChoixPriorite e = EtatChoixPriorite(selection);
  BtnAffecterATousLesCours->SetCaption(facTexte(e.AffecterTous));
  BtnAffecterAuxCoursSelectionnes->SetCaption(facTexte(e.AffecterSelection));
  BtnEnleverATousLesCours->SetCaption(facTexte(e.EnleverTous));
  BtnEnleverAuxCoursSelectionnes->SetCaption(facTexte(e.EnleverSelection));
  BtnAffecterAuxCoursSelectionnes->setEnabled(e.SelectionPossible);
  BtnEnleverAuxCoursSelectionnes->setEnabled(e.SelectionPossible);
  BtnAffecterATousLesCours->SetChecked(true);
}

// The number is the button's place from the top: 0 assign to all, 1 assign to the selection, 2
// remove from all, 3 remove from the selection. ChoixPriorite turns it into the two flags, so the
// order must match there. No button checked counts as 0.
std::uint8_t TFicheChoixAffectationPrioriteCours::Choix() const {
  if (BtnAffecterAuxCoursSelectionnes->Checked()) return 1;
  if (BtnEnleverATousLesCours->Checked()) return 2;
  if (BtnEnleverAuxCoursSelectionnes->Checked()) return 3;
  return 0;
}

// Runs the dialog and returns true on OK. On any other result the two output flags are left as the
// caller set them.
bool TFicheChoixAffectationPrioriteCours::Executer(std::uint32_t selection, bool& prioritaire, bool& tous) {
  std::unique_ptr<TBVCustomBoiteDeDialogue> d(CreerBoiteDeDialogue<TBVSkinBoiteDeDialogue>(
      nullptr, BoutonBD(BVBCancel) | BoutonBD(BVBOK), facTexte(TraduireOuCle("FicChoixAffectationPrioriteCoursTitre")),
      &ClasseCadre<TFicheChoixAffectationPrioriteCours>, nullptr, facSkin()));
  // The frame belongs to the dialog; it is read below while d still holds it.
  auto* fiche = dynamic_cast<TFicheChoixAffectationPrioriteCours*>(d->Cadre());
  if (fiche == nullptr) return false;
  fiche->SetSelection(selection);
  d->SetClientWidth(Largeur);
  d->SetClientHeight(Hauteur);
  if (TBVbsSkinButton* b = d->Bouton(BVBOK)) b->SetCaption(facTexte(TraduireOuCle("FicChoixAffectationPrioriteCoursValider")));
  if (TBVbsSkinButton* b = d->Bouton(BVBCancel)) b->SetCaption(facTexte(TraduireOuCle("FicChoixAffectationPrioriteCoursAnnuler")));
  if (ResultatDuBouton(d.get(), d->Executer()) != mrOk) return false;
  const TChoixPriorite c = ChoixPriorite(fiche->Choix());
  prioritaire = c.Prioritaire;
  tous = c.Tous;
  return true;
}

// ---- The display

TFicheAffichageCoursGenantSession::TFicheAffichageCoursGenantSession(TNetBase* base, IServicesSessionsConseil* services,
                                                                     QWidget* parent)
    : TFormAffichageZOK(parent),
      PanelFenetreCoursSession(new TBVSkinPanel(this)),
      PanelMessageCoursSession(new QLabel(PanelFenetreCoursSession)),
      ListeCoursSession(new TBVSkinListe(PanelFenetreCoursSession)),
      TitreCoursSession(new TBVSkinPanelTitre(PanelFenetreCoursSession)),
      Base(base) {
  // As in the lost hours display, services not passed in are created and owned here; Services
  // points at whichever is used.
  if (services == nullptr) {
    ServicesKit = CreerServicesSessionsConseilKit(base);
    services = ServicesKit.get();
  }
  Services = services;
  PanelFenetreCoursSession->BevelOuter = bvNone;
  PanelFenetreCoursSession->OnPreResize = [this] { Disposer(); };
  TitreCoursSession->SetTypeTitre(TT_Principal);
  TitreCoursSession->SetCaption(facTexte("Cours"));
  PanelMessageCoursSession->setAlignment(Qt::AlignCenter);
  PanelMessageCoursSession->setText(facTexte(TraduireOuCle("FicAffCoursGenantSessionMessage")));
  // The three callbacks set from here are public and replaceable: the waiting window, the display
  // of the selected courses, and the priority dialog. Their users test them for being empty before
  // the call.
  ExecuterAvecPatience = [](const std::string& texte, const std::function<void()>& travail) {
    ExecuterAvecPatience2(facTexte(texte), travail);
  };
  SelectionnerCours = [](const std::vector<std::uint32_t>& cours) {
    TContexteFichesCours* f = ContexteFichesCours();
    if (f == nullptr) return;
    TTableauIndices t;
    for (const std::uint32_t c : cours) t.AjouterEnFin(c);
    AfficherCoursDansFiches(t, f->FicheGlobale);
    f->GetAffichages().ActualiserFicheCours(false);
  };
  ChoisirPriorite = [](std::uint32_t selection, bool& prioritaire, bool& tous) {
    return TFicheChoixAffectationPrioriteCours::Executer(selection, prioritaire, tous);
  };
  TBVSkinListe& l = *ListeCoursSession;
  if (TZoKStringList* interne = l.ListeInterne()) interne->SetDefaultRowHeight(19);
  l.SurAccederAuPremier = [](QWidget*, TListCoord) { return true; };
  l.SurAvancer = [](QWidget*, TListCoord) { return true; };
  l.SurSelection = [this](QWidget*) { SelectionChangee(); };
  l.SurTrierColonnes = [this](QWidget*, TypeTrisChanges) { Trier(); };
  l.SurAccederHint = [this](QWidget*, int c, int r, std::string& nom, int&) -> QString {
    nom = ListeCoursSession->GetNomColonneAffichee(c);
    // The hint repeats the cell's full text, useful where a column is too narrow. Duration and
    // priority have none, and a fixed row gives course 0 and so no hint.
    const std::uint32_t cours = CoursDeLigne(r);
    if (cours == 0 || nom.size() != 1 || nom == "2" || nom == "3") return {};
    return facTexte(Texte(cours, nom[0]));
  };
  resize(500, 400);
  PanelFenetreCoursSession->setGeometry(0, 0, 500, 400);
}

TFicheAffichageCoursGenantSession::~TFicheAffichageCoursGenantSession() = default;

QWidget* TFicheAffichageCoursGenantSession::ControlePrincipal() { return PanelFenetreCoursSession; }

// With 2 fixed rows, list row 2 is the first course and row 1 gives rank -1. A row outside the
// courses returns 0, which callers take as "no course".
std::uint32_t TFicheAffichageCoursGenantSession::CoursDeLigne(int ligne) const {
  const int rang = ligne - ListeCoursSession->FixedRows();
  return rang >= 0 && rang < static_cast<int>(Table.Lignes().size()) ? Table.Lignes()[static_cast<std::size_t>(rang)].Cours : 0;
}

void TFicheAffichageCoursGenantSession::DefinirColonnes() {
  // The mode is read when the columns are built, and fixes the number of title rows and the
  // editing. A change of mode shows only after this method runs again, as Entrer does.
  const bool consultation = Services->Consultation();
  TBVSkinListe& l = *ListeCoursSession;
  l.hide();
  l.SupprimerColonnes();
  l.SetZoKOptions(consultation ? TZoKOptions{AvecMultiSelec} : TZoKOptions{AvecMultiSelec | AvecModification});
  // The second fixed row exists for the pencil. Code that turns a list row into a course must
  // subtract FixedRows(), not a constant.
  l.SetFixedRows(consultation ? 1 : 2);
  const auto titre = [this](const std::string& nom, int r, TRect& rect) {
    QPainter* p = ListeCoursSession->Canevas();
    if (p == nullptr) return;
    const QRect q(rect.Left, rect.Top, rect.Largeur(), rect.Hauteur());
    QFont f = p->font();
    f.setBold(true);
    p->setFont(f);
    // The pencil is drawn on the second fixed row of the priority column and nowhere else; the
    // other cells of that row stay without text.
    if (nom == "3" && r == 1) {
      const QImage crayon = ImageParNom("crayon1Etat");
      p->drawImage(q.center() - QPoint(crayon.width() / 2, crayon.height() / 2), crayon);
      return;
    }
    if (r != 0) return;
    static const char* cles[] = {"FicAffBilanSessionJour", "WinAffParticipantConseilTitreDureeDuCours",
                                 "FicAffCoursGenantSessionPriorite", "FicAffBilanSessionProfesseur",
                                 "FicAffBilanSessionMatiere", "FicListeSessionEtConseilTitreClasse"};
    // The name gives the index: "4" minus '1' is 3, the teacher title. The range test protects the
    // array from any other name.
    if (nom.size() == 1 && nom[0] >= '1' && nom[0] <= '6')
      p->drawText(q, Qt::AlignCenter, facTexte(TraduireOuCle(cles[nom[0] - '1'])));
  };
  static constexpr int largeurs[] = {90, 50, 60, 140, 120, 120};
  for (int i = 0; i < 6; ++i) {
    const char* nom = facColonnes[i];
    TRappelEdition editeur;
    // Only the priority column gets an editor, and not in consultation. It opens no input: the
    // click itself does the change, and continuer is set to false to stop there.
    if (!consultation && i == 2)
      editeur = [this](TZoKCustomList*, int, int r, bool& continuer, TypeToucheDeValidation&) {
        continuer = false;
        ClicPriorite(r);
      };
    l.AjouterColonne(nom, largeurs[i], {}, editeur,
                     [this, nom](TZoKCustomList*, int, int r, TListZoKDrawState, TRect& rect) { Peindre(nom, r, rect); },
                     {}, [titre, nom](TZoKCustomList*, int, int r, TListZoKDrawState, TRect& rect) { titre(nom, r, rect); });
    // Derived from the editor just set, so a column is modifiable exactly when it has one.
    l.SetColonneModifiable(nom, editeur != nullptr);
    l.SetHintTitre(nom, facTexte(TraduireOuCle(facHints[i])));
  }
  l.SetNombreTris(1);
  l.SetColonneTri(1, facColonneTri);
  // The pencil on the priority column's second fixed row opens the quick priority dialog.
  l.OnMouseDown = {};
  // The handler was emptied just before, so one left from an earlier call in editing mode does not
  // survive a change to consultation.
  if (!consultation)
    l.OnMouseDown = [this](QWidget*, Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
      const TListCoord c = ListeCoursSession->CelluleAuPoint(x, y, ListeCoursSession->CalculerInfosDessin());
      // Row 1 is the second fixed row, counted from 0. The column is found by name under the
      // pointer, not by index, so it does not depend on the column's place.
      if (b == Qt::LeftButton && c.Y == 1 && ListeCoursSession->NomColonneEnX(x) == "3") BoutonModifierPrioritesClick();
    };
  l.show();
}

// Builds a cell's text for painting, hints and sorting alike, so what is sorted is what is seen.
// The priority column has no text and falls to the default.
std::string TFicheAffichageCoursGenantSession::Texte(std::uint32_t cours, char colonne) {
  TypeDomaineHebdomadaire semaines = ContexteSessionsConseil(Base).DomaineSessionConseilCourante;
  // Teachers and classes are listed for the session's weeks; with no weeks set the whole year is
  // used, as an empty domain would leave nothing to look in.
  if (semaines.EstVide()) semaines = TypeDomaineHebdomadaire::AnneeEntiere();
  switch (colonne) {
    case '1':
      // Day and hour are fetched separately and joined without a separator.
      return facTexteCours(Base, cours, [&](std::string& t) {
        std::string h;
        TexteJourCoursCourant(Base, t);
        TexteHeureCoursCourant(Base, h);
        t += h;
      });
    case '2': return facTexteCours(Base, cours, [&](std::string& t) { TexteDureeCoursCourant(Base, t); });
    case '4': return facTexteCours(Base, cours, [&](std::string& t) { TexteRessourcesCoursCourant(Base, ", ", semaines, t); });
    case '5': return facTexteCours(Base, cours, [&](std::string& t) { TexteMatiereCoursCourant(Base, false, t); });
    case '6':
      return facTexteCours(Base, cours, [&](std::string& t) {
        std::uint8_t genres = 0;
        TexteClassesCoursCourant(Base, genres, ", ", semaines, t);
      });
    default: return {};
  }
}

void TFicheAffichageCoursGenantSession::Peindre(const char* colonne, int ligne, TRect& rect) {
  QPainter* p = ListeCoursSession->Canevas();
  const int rang = ligne - ListeCoursSession->FixedRows();
  // Drops fixed rows and rows past the table, such as a repaint coming between a refill of the
  // table and that of the list.
  if (p == nullptr || rang < 0 || rang >= static_cast<int>(Table.Lignes().size())) return;
  const TLigneCoursGenant& l = Table.Lignes()[static_cast<std::size_t>(rang)];
  const QRect q(rect.Left + 2, rect.Top, std::max(0, rect.Largeur() - 4), rect.Hauteur());
  // This column shows an image and no text, and stays blank for a course without priority.
  if (colonne[0] == '3') {
    if (!l.Prioritaire) return;
    const QImage image = ImageParNom("CoursPrioritaire");
    if (!image.isNull()) {
      p->drawImage(q.center() - QPoint(image.width() / 2, image.height() / 2), image);
    } else {
      // Fallback when the image is not available: a red square centred in the cell. In a cell 56
      // by 19 its side is 19 / 2 - 2 = 7 pixels.
      const int c = std::min(q.width(), q.height()) / 2 - 2;
      p->fillRect(QRect(q.center() - QPoint(c / 2, c / 2), QSize(c, c)), QColor(0xC0, 0, 0));
    }
    return;
  }
  p->drawText(q, (colonne[0] == '2' ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
              facTexte(Texte(l.Cours, colonne[0])));
}

void TFicheAffichageCoursGenantSession::Entrer() {
  Entre = true;
  // Columns first: they set the fixed rows and the sort column that Actualiser relies on, and they
  // show the list, which Actualiser then hides if there is no session.
  DefinirColonnes();
  Actualiser(0);
}

void TFicheAffichageCoursGenantSession::Sortir() {
  SessionAffichee = 0;
  // Filling for session 0 lets go of the courses; the columns and the remembered sort stay for the
  // next visit.
  Table.Remplir(Base, 0);
  Entre = false;
}

void TFicheAffichageCoursGenantSession::Actualiser(std::uint8_t) {
  SessionAffichee = ContexteSessionsConseil(Base).SessionConseilCourante;
  // A session deleted from the base is treated as none, which shows the message in place of the
  // list.
  if (SessionAffichee != 0 && !TSessionConseil::Existe(Base, SessionAffichee)) SessionAffichee = 0;
  Table.Remplir(Base, SessionAffichee);
  const bool avec = SessionAffichee != 0;
  ListeCoursSession->setVisible(avec);
  TitreCoursSession->setVisible(avec);
  PanelMessageCoursSession->setVisible(!avec);
  TitreCoursSession->SetCaption(facTexte(avec ? TSessionConseil::GetLibelle(Base, SessionAffichee) + " - " +
                                                    TraduireOuCle("FicAffCoursGenantSessionCoursDansSession")
                                              : TraduireOuCle("FicAffCoursGenantSessionCoursConcernatLaSession")));
  // Reached when the display is refreshed before being entered. Trier reads the sort column from
  // the list, so the columns must exist by then.
  if (ListeCoursSession->NombreColonnesNommees() == 0) DefinirColonnes();
  // Trier also hands the row count to the list, so it has to run after each refill even if the
  // sort column has not changed.
  Trier();
  Disposer();
}

void TFicheAffichageCoursGenantSession::Trier() {
  const std::string colonne = ListeCoursSession->GetColonneTri(1);
  // A list without a sort column leaves the remembered one in force.
  if (!colonne.empty()) facColonneTri = colonne;
  const std::uint8_t id = IdCleColonneCoursGenants(facColonneTri);
  // The selection is kept as course numbers, because row numbers lose their meaning once the table
  // is sorted. It is turned back into rows at the end.
  const std::vector<std::uint32_t> avant = SelectionnerCours ? Table.CoursDesLignes([&] {
    std::vector<std::uint32_t> lignes;
    for (int i = 1; i <= ListeCoursSession->NombreLignesSelectionnees(); ++i)
      lignes.push_back(ListeCoursSession->LigneSelectionnee(i));
    return lignes;
  }()) : std::vector<std::uint32_t>{};
  // Text columns sort on the rank of their texts; the others on the course's day, time and duration.
  std::map<std::uint32_t, std::int64_t> rangs;
  // Each course gets a rank from its sorted key, so the table compares plain numbers and the texts
  // are built once per course instead of at each comparison. For the priority key the map stays
  // empty and the callback below answers 0.
  if (id != CleTriPriorite) {
    std::vector<std::pair<std::string, std::uint32_t>> v;
    for (const TLigneCoursGenant& l : Table.Lignes()) {
      TypeCours c;
      std::string cle;
      // The offset gives numbers the same length, so that text order equals number order: places 9
      // and 10 become 1000000009 and 1000000010, whereas "10" alone would sort before "9". Day and
      // hour thus sort by place in the week, not by the day's name. A course that cannot be read
      // falls back to its text.
      if (facColonneTri == "1" && TCours::Lire(Base, l.Cours, c)) cle = std::to_string(1000000000u + c.Place);
      else if (facColonneTri == "2" && TCours::Lire(Base, l.Cours, c)) cle = std::to_string(1000000000u + c.Duree);
      else cle = Texte(l.Cours, facColonneTri.empty() ? '4' : facColonneTri[0]);
      v.emplace_back(cle, l.Cours);
    }
    // Pairs compare the key first and then the course number, so courses with equal texts get
    // distinct ranks in a fixed order.
    std::stable_sort(v.begin(), v.end());
    for (std::size_t i = 0; i < v.size(); ++i) rangs[v[i].second] = static_cast<std::int64_t>(i);
  }
  Table.Trier(id, [&](std::uint32_t cours, std::uint8_t) { return rangs[cours]; });
  TBVSkinListe& l = *ListeCoursSession;
  l.InitialiserLignes(static_cast<int>(Table.Lignes().size()), 2, 0);
  l.ViderSelection();
  // Selects again the courses chosen before, at their new rows.
  for (const std::uint32_t n : Table.LignesDesCours(avant)) l.SelectionnerLigne(static_cast<int>(n));
  l.Invalidate();
}

// Passes the selected courses on, under a waiting window when SelectionSousAttente finds that the
// change in count calls for it.
void TFicheAffichageCoursGenantSession::SelectionChangee() {
  const auto travail = [this] {
    std::vector<std::uint32_t> lignes;
    for (int i = 1; i <= ListeCoursSession->NombreLignesSelectionnees(); ++i) lignes.push_back(ListeCoursSession->LigneSelectionnee(i));
    // The list is read inside the work itself, so the courses are those selected when it runs.
    const std::vector<std::uint32_t> cours = Table.CoursDesLignes(lignes);
    if (SelectionnerCours) SelectionnerCours(cours);
  };
  const std::uint32_t n = static_cast<std::uint32_t>(ListeCoursSession->NombreLignesSelectionnees());
  if (SelectionSousAttente(SelectionPrecedente, n) && ExecuterAvecPatience)
    ExecuterAvecPatience(TraduireOuCle("FicAffCoursGenantSessionSelectionEnCours"), travail);
  else
    travail();
  // Stored after the test, which compares the new count with that of the previous change.
  SelectionPrecedente = n;
}

void TFicheAffichageCoursGenantSession::ClicPriorite(int ligne) {
  const std::uint32_t cours = CoursDeLigne(ligne);
  // Course 0 means a fixed row or one past the end; ruling it out here also makes the index into
  // the table below valid.
  if (cours == 0 || Services->Consultation() || SessionAffichee == 0) return;
  const int rang = ligne - ListeCoursSession->FixedRows();
  // The new priority is the opposite of the one the row shows now, so it must be read before the
  // table is refilled.
  const bool actuel = Table.Lignes()[static_cast<std::size_t>(rang)].Prioritaire;
  (void)ChangerPrioriteCoursGenants(Base, SessionAffichee, true, !actuel, *Services);
  // The table is read again from the base, not patched, so the list shows what was really stored
  // even if the change was refused.
  Actualiser(0);
}

void TFicheAffichageCoursGenantSession::BoutonModifierPrioritesClick() {
  // Tested again although the pencil is missing in consultation, because the method can be called
  // from elsewhere.
  if (Services->Consultation() || SessionAffichee == 0 || !ChoisirPriorite) return;
  bool prioritaire = true, tous = true;
  // Cancelling leaves without touching the base. After OK, the dialog's "all" is passed on
  // negated, as the call below takes a flag for the selection.
  if (!ChoisirPriorite(static_cast<std::uint32_t>(ListeCoursSession->NombreLignesSelectionnees()), prioritaire, tous))
    return;
  (void)ChangerPrioriteCoursGenants(Base, SessionAffichee, !tous, prioritaire, *Services);
  Actualiser(0);
}

void TFicheAffichageCoursGenantSession::GetTailleNecessaire(const TInfosDisposition&, QSize& taille) {
  // Same rule as for the lost hours: a list needing 280 gives 300, one needing 580 gives 590.
  taille.setWidth(std::max(300, ListeCoursSession->LargeurNecessaire() + 10));
}

void TFicheAffichageCoursGenantSession::Disposer() {
  const int w = PanelFenetreCoursSession->width(), h = PanelFenetreCoursSession->height();
  TitreCoursSession->setGeometry(0, 0, w, 20);
  // The list begins under the 20 pixel title and a gap of 5; the max keeps a very low panel from
  // giving a negative height. The message fills the panel, since it is shown when the other two
  // are hidden.
  ListeCoursSession->setGeometry(0, 25, w, std::max(0, h - 25));
  PanelMessageCoursSession->setGeometry(0, 0, w, h);
}

void EnregistrerFicheAffichageCoursGenantSession(std::function<TNetBase*()> base) {
  // The source is kept and called at each creation, so the window opens on the base current at
  // that moment. An empty source or a missing base throws.
  EnregistrerClasseFiche(facClasse, [base]() -> QWidget* {
    TNetBase* b = base ? base() : nullptr;
    if (b == nullptr) throw std::runtime_error("cours gênants de la session sans base ouverte");
    return new TFicheAffichageCoursGenantSession(b);
  });
}

void InstallerFicheCoursGenantSession() {
  // Passes the function itself, not its result, so no base needs to be open at installation.
  EnregistrerFicheAffichageCoursGenantSession(BasePrincipaleProgramme);
}

void RetirerFicheCoursGenantSession() { RetirerClasseFiche(facClasse); }

}  // namespace brevanor
