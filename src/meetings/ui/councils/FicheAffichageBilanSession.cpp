// The course hours lost to the current council session, and its rows for the print.
#include "meetings/ui/councils/FicheAffichageBilanSession.h"

#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <stdexcept>

#include "app/application/ApplicationClientServeur.h"
#include "kernel/TableauIndices.h"
#include "kernel/Traduire.h"
#include "meetings/ui/councils/FicheListeSessionsEtConseils.h"
#include "model/councils/PeriodesSessionConseil.h"
#include "model/councils/SessionsConseil.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/displays/BasesProgramme.h"

namespace brevanor {

namespace {

// Shows the course hours lost to the current council session as a sortable, foldable list, and
// hands the same rows to the print. The rows live in a TBilanSession; Actualiser builds it from
// the context's current session, and painting, hints and selection look rows up by a number
// counted from 1 below the fixed rows. Whatever reorders the table gives back the selection's new
// row numbers, which Donner then puts on the list. The sort column and the fold sit in file
// variables, so a new display starts as the last one was left. The print adapter reads the open
// display's table when the session matches, otherwise its own.
constexpr const char* fabClasse = "TFicheAffichageBilanSession";
struct TColonneBilan {
  const char* Nom;
  int Largeur;
  const char* CleTitre;
  const char* CleHint;  // the header's hint
};
// The names are keys, not positions: there is no "5". Peindre chooses its text by the first
// character of the name, the hints compare the whole name, and the sort column is remembered by
// it. A new column therefore needs a name with its own first character and a case in Peindre.
constexpr TColonneBilan fabColonnes[] = {
    {"1", 80, "FicAffBilanSessionClasse", "FicAffBilanSessionHint1"},
    {"2", 100, "FicAffBilanSessionJour", "FicAffBilanSessionHint2"},
    {"3", 50, "FicAffBilanSessionDuree", "FicAffBilanSessionHint3"},
    {"4", 70, "FicAffBilanSessionNonAssure", "FicAffBilanSessionHint4"},
    {"6", 120, "FicAffBilanSessionProfesseur", "FicAffBilanSessionHint6"},
    {"7", 100, "FicAffBilanSessionMatiere", "FicAffBilanSessionHint7"},
};
// The fold and the sort column survive between visits.
bool fabReplie = false;
// Holds a column name from fabColonnes; DefinirColonnes and Actualiser both start from it, so the
// list's sort mark and the table's order agree.
std::string fabColonneTri = "1";
// The display built last. It is not owned here; the destructor clears it so that the print does
// not read a destroyed window.
TFicheAffichageBilanSession* fabOuverte = nullptr;

QString fabTexte(const std::string& t) { return QString::fromStdString(t); }
// The red part is in the low byte and the blue in the third, the reverse of the usual RRGGBB
// reading: 0xC08040 gives red 64, green 128, blue 192.
QColor fabCouleur(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

}  // namespace

// The panel is declared before the list, the title and the message in the class, and members are
// built in declaration order, so it already exists when they take it as their parent.
TFicheAffichageBilanSession::TFicheAffichageBilanSession(TNetBase* base, IServicesSessionsConseil* services,
                                                         QWidget* parent)
    : TFormAffichageZOK(parent),
      PanelAffichageBilanSession(new TBVSkinPanel(this)),
      PanelMessageAffichageBilanSession(new QLabel(PanelAffichageBilanSession)),
      ListeBilanSession(new TBVSkinListe(PanelAffichageBilanSession)),
      TitreAffichageBilanSession(new TBVSkinPanelTitre(PanelAffichageBilanSession)),
      Base(base),
      Table(std::make_unique<TBilanSession>()) {
  // Without services from the caller the display creates its own and keeps them in ServicesKit.
  // Services is a plain pointer to either kind, so services passed in must outlive the window.
  if (services == nullptr) {
    ServicesKit = CreerServicesSessionsConseilKit(base);
    services = ServicesKit.get();
  }
  Services = services;
  fabOuverte = this;
  setWindowTitle(fabTexte("Heures de cours perdues"));
  PanelAffichageBilanSession->BevelOuter = bvNone;
  // The layout follows the panel's size through this callback; Actualiser also calls Disposer
  // directly.
  PanelAffichageBilanSession->OnPreResize = [this] { Disposer(); };
  TitreAffichageBilanSession->SetTypeTitre(TT_Principal);
  TitreAffichageBilanSession->SetCaption(fabTexte("Cours non assurés"));
  PanelMessageAffichageBilanSession->setAlignment(Qt::AlignCenter);
  PanelMessageAffichageBilanSession->setText(fabTexte(TraduireOuCle("FicAffBilanSessionMessage")));
  // A default that callers can replace, since the member is public. Without a course sheet context
  // it does nothing; otherwise it shows the courses in the sheets and then refreshes the course
  // sheet.
  SelectionnerCours = [](const std::vector<std::uint32_t>& cours) {
    TContexteFichesCours* f = ContexteFichesCours();
    if (f == nullptr) return;
    TTableauIndices t;
    for (const std::uint32_t c : cours) t.AjouterEnFin(c);
    AfficherCoursDansFiches(t, f->FicheGlobale);
    f->GetAffichages().ActualiserFicheCours(false);
  };
  TBVSkinListe& l = *ListeBilanSession;
  if (TZoKStringList* interne = l.ListeInterne()) interne->SetDefaultRowHeight(19);
  l.SurAccederAuPremier = [](QWidget*, TListCoord) { return true; };
  l.SurAvancer = [](QWidget*, TListCoord) { return true; };
  // Row numbers become course numbers here, so the receiver never sees positions, which change
  // with each sort or fold. The test allows the callback to be emptied.
  l.SurSelection = [this](QWidget*) {
    if (SelectionnerCours) SelectionnerCours(Table->CoursDesLignes(LignesSelectionnees()));
  };
  l.SurTrierColonnes = [this](QWidget*, TypeTrisChanges) { Trier(); };
  l.SurAccederHint = [this](QWidget*, int c, int r, std::string& nom, int&) -> QString {
    nom = ListeBilanSession->GetNomColonneAffichee(c);
    // List row to table row: with 1 fixed row, list row 1 gives 1 and list row 5 gives 5, while
    // the title row 0 gives 0. The max keeps a negative result from turning into a huge unsigned
    // number.
    const std::uint32_t n = static_cast<std::uint32_t>(std::max(0, r - ListeBilanSession->FixedRows() + 1));
    const TLigneBilanSession* ligne = Table->Ligne(n);
    if (ligne == nullptr) return {};
    // Teachers and subject are the texts given in full as hints, and only when the row has a
    // course or a subject; other cells return an empty hint.
    if (nom == "6" && ligne->Cours != 0) return fabTexte(Table->TexteProfesseursBilan(n));
    if (nom == "7" && ligne->Matiere != 0) return fabTexte(Table->TexteMatiereBilan(n));
    return {};
  };
  l.SetAvecBoutonDeploiement(true);
  l.OnBoutonDeploiementClick = [this](QWidget*) { BtnDeploiementClick(); };
  // The list speaks of "unfolded" and the remembered flag of "folded", hence the negation here and
  // in BtnDeploiementClick. The button's hint names what the next click will show.
  l.SetEstDeployee(!fabReplie);
  l.SetAideBoutonDeploiement(fabTexte(TraduireOuCle(fabReplie ? "FicAffBilanSessionDetail" : "FicAffBilanSessionCumulParClasse")));
  // Columns come before the session: DefinirSession leads to Donner, which fills the list, and to
  // Actualiser, which sets the visibility that DefinirColonnes ends by turning on.
  DefinirColonnes();
  resize(500, 400);
  PanelAffichageBilanSession->setGeometry(0, 0, 500, 400);
  DefinirSession(ContexteSessionsConseil(base).SessionConseilCourante);
}

TFicheAffichageBilanSession::~TFicheAffichageBilanSession() {
  // A newer display may have taken the place meanwhile; its pointer must not be cleared by the
  // older one going away.
  if (fabOuverte == this) fabOuverte = nullptr;
}

TFicheAffichageBilanSession* FicheBilanSessionOuverte() { return fabOuverte; }

QWidget* TFicheAffichageBilanSession::ControlePrincipal() { return PanelAffichageBilanSession; }

// Rebuilds the columns from nothing, so it can run again at each entry. The list is hidden during
// the work and shown at the end whatever the session is; a caller must then let Actualiser decide
// whether it stays visible.
void TFicheAffichageBilanSession::DefinirColonnes() {
  TBVSkinListe& l = *ListeBilanSession;
  l.hide();
  l.SupprimerColonnes();
  l.SetFixedRows(1);
  l.SetZoKOptions(TZoKOptions{AvecMultiSelec});
  // Copied into each column's title callback, so it outlives this method. The title is translated
  // while painting, not stored.
  const auto titre = [this](const std::string& nom, TRect& rect) {
    QPainter* p = ListeBilanSession->Canevas();
    if (p == nullptr) return;
    for (const TColonneBilan& k : fabColonnes)
      if (nom == k.Nom) {
        QFont f = p->font();
        f.setBold(true);
        p->setFont(f);
        p->drawText(QRect(rect.Left, rect.Top, rect.Largeur(), rect.Hauteur()), Qt::AlignCenter, fabTexte(TraduireOuCle(k.CleTitre)));
      }
  };
  for (const TColonneBilan& k : fabColonnes) {
    // Points at a string constant of fabColonnes, so the callbacks can keep the pointer after the
    // loop has ended.
    const char* nom = k.Nom;
    l.AjouterColonne(nom, k.Largeur, {}, {},
                     [this, nom](TZoKCustomList*, int, int r, TListZoKDrawState, TRect& rect) { Peindre(nom, r, rect); }, {},
                     [titre, nom](TZoKCustomList*, int, int, TListZoKDrawState, TRect& rect) { titre(nom, rect); });
    l.SetHintTitre(nom, fabTexte(TraduireOuCle(k.CleHint)));
  }
  l.SetNombreTris(1);
  l.SetColonneTri(1, fabColonneTri);
  l.show();
}

// Paints one cell from the table's texts. A row the table does not know, or a list without a
// canvas, paints nothing, which covers a repaint arriving while the table is empty.
void TFicheAffichageBilanSession::Peindre(const char* colonne, int ligne, TRect& rect) {
  QPainter* p = ListeBilanSession->Canevas();
  const std::uint32_t n = static_cast<std::uint32_t>(std::max(0, ligne - ListeBilanSession->FixedRows() + 1));
  const TLigneBilanSession* l = Table->Ligne(n);
  if (p == nullptr || l == nullptr) return;
  const QRect q(rect.Left, rect.Top, rect.Largeur(), rect.Hauteur());
  bool selectionnee = false;
  for (const std::uint32_t s : LignesSelectionnees()) selectionnee = selectionnee || s == n;
  // Only unselected rows are filled here; filling a selected one would cover the background the
  // list gives it. Totals and course rows ask the skin for different line colours.
  if (!selectionnee)
    p->fillRect(q, fabCouleur(TBVSkinListe::CouleurFondLigneSkin(ListeBilanSession->ListeInterne(), l->EstTotal() ? 0 : 1)));
  QFont f = p->font();
  // Totals are bold in every column. Rows of genre 3 are bold in the class column alone, and the
  // underline there sets them apart from a total.
  f.setBold(l->EstTotal() || (colonne[0] == '1' && l->Genre == 3));
  f.setUnderline(!l->EstTotal() && colonne[0] == '1' && l->Genre == 3);
  p->setFont(f);
  const QRect t = q.adjusted(2, 0, -2, 0);
  switch (colonne[0]) {
    case '1': p->drawText(t, Qt::AlignLeft | Qt::AlignVCenter, fabTexte(Table->TexteClasseBilan(n))); break;
    // Two texts share this cell, the day at the left and the hour at the right, so the column must
    // stay wide enough for both.
    case '2':
      p->drawText(t, Qt::AlignLeft | Qt::AlignVCenter, fabTexte(Table->TexteJourBilan(n)));
      p->drawText(t, Qt::AlignRight | Qt::AlignVCenter, fabTexte(Table->TexteHeureBilan(n)));
      break;
    case '3': p->drawText(t, Qt::AlignRight | Qt::AlignVCenter, fabTexte(Table->TexteDureeBilan(n))); break;
    case '4': p->drawText(t, Qt::AlignRight | Qt::AlignVCenter, fabTexte(Table->TextePerteBilan(n))); break;
    case '6': p->drawText(t, Qt::AlignLeft | Qt::AlignVCenter, fabTexte(Table->TexteProfesseursBilan(n))); break;
    case '7': p->drawText(t, Qt::AlignLeft | Qt::AlignVCenter, fabTexte(Table->TexteMatiereBilan(n))); break;
    default: break;
  }
}

std::vector<std::uint32_t> TFicheAffichageBilanSession::LignesSelectionnees() const {
  std::vector<std::uint32_t> lignes;
  for (int i = 1; i <= ListeBilanSession->NombreLignesSelectionnees(); ++i) {
    // Counted from 1 below the fixed rows, as the rows of the table.
    if (const std::uint32_t r = ListeBilanSession->LigneSelectionnee(i); r >= 1) lignes.push_back(r);
  }
  return lignes;
}

// Expects row numbers of the table as it is now, so it must come after any sort, fold or rebuild.
// The old selection is cleared first because its numbers belong to the former order.
void TFicheAffichageBilanSession::Donner(const std::vector<std::uint32_t>& selection) {
  TBVSkinListe& l = *ListeBilanSession;
  l.InitialiserLignes(static_cast<int>(Table->NombreLignesBilan()), 2, 0);
  l.ViderSelection();
  for (const std::uint32_t n : selection) l.SelectionnerLigne(static_cast<int>(n));
  l.Invalidate();
}

void TFicheAffichageBilanSession::DefinirSession(std::uint32_t session) {
  // The row count is tested as well because Sortir empties the table but leaves SessionAffichee
  // alone: coming back to the same session must still rebuild.
  if (session == SessionAffichee && Table->NombreLignesBilan() != 0) return;
  SessionAffichee = session;
  Actualiser(0);
}

// Reads the session again from the context and replaces the whole table. References obtained
// through Bilan() end here, as they do in Sortir.
void TFicheAffichageBilanSession::Actualiser(std::uint8_t) {
  SessionAffichee = ContexteSessionsConseil(Base).SessionConseilCourante;
  // A current session that no longer exists in the base counts as none, so the message is shown
  // instead of the list.
  if (SessionAffichee != 0 && !TSessionConseil::Existe(Base, SessionAffichee)) SessionAffichee = 0;
  // The remembered fold and column, then the rows.
  Table = std::make_unique<TBilanSession>();
  (void)Table->Trier(Base, fabColonneTri, {});
  // Sort and fold are set on the new table before Construire, so the rows come out in the
  // remembered state. There is no selection to carry over yet, hence the empty lists.
  if (fabReplie) (void)Table->Replier({});
  Table->Construire(Base, SessionAffichee);
  const bool avec = SessionAffichee != 0;
  // Without a session the title is hidden below, so its former caption may stay.
  if (avec) TitreAffichageBilanSession->SetCaption(fabTexte(TSessionConseil::GetLibelle(Base, SessionAffichee) + " - Cours non assurés"));
  ListeBilanSession->setVisible(avec);
  TitreAffichageBilanSession->setVisible(avec);
  PanelMessageAffichageBilanSession->setVisible(!avec);
  // The selection is dropped: its row numbers referred to the table just replaced.
  Donner({});
  Disposer();
}

void TFicheAffichageBilanSession::Trier() {
  if (Table->NombreLignesBilan() == 0) return;
  const std::string choisie = ListeBilanSession->GetColonneTri(1);
  // The selection is read in the old order and returned as row numbers in the new one.
  const std::vector<std::uint32_t> selection = Table->Trier(Base, choisie, LignesSelectionnees());
  fabColonneTri = Table->Colonne();
  // The table has the last word on the sort column. When it keeps another than the one clicked,
  // the list's mark is set back to match the rows.
  if (choisie != fabColonneTri) ListeBilanSession->SetColonneTri(1, fabColonneTri);
  Donner(selection);
}

void TFicheAffichageBilanSession::BtnDeploiementClick() {
  // Replier switches between folded and unfolded and returns the selection's rows in the new
  // layout. The flag is then read back from the table rather than flipped here.
  const std::vector<std::uint32_t> selection = Table->Replier(LignesSelectionnees());
  fabReplie = Table->Replie();
  ListeBilanSession->SetEstDeployee(!fabReplie);
  ListeBilanSession->SetAideBoutonDeploiement(
      fabTexte(TraduireOuCle(fabReplie ? "FicAffBilanSessionDetail" : "FicAffBilanSessionCumulParClasse")));
  Donner(selection);
}

void TFicheAffichageBilanSession::Entrer() {
  DefinirColonnes();
  Actualiser(0);
}

void TFicheAffichageBilanSession::Sortir() { Table = std::make_unique<TBilanSession>(); }

void TFicheAffichageBilanSession::GetTailleNecessaire(const TInfosDisposition&, QSize& taille) {
  // Width needed plus a margin of 10, never under 300: a list needing 250 gives 300, one needing
  // 400 gives 410.
  taille.setWidth(std::max(300, ListeBilanSession->LargeurNecessaire() + 10));
}

void TFicheAffichageBilanSession::Disposer() {
  const int w = PanelAffichageBilanSession->width(), h = PanelAffichageBilanSession->height();
  TitreAffichageBilanSession->setGeometry(0, 0, w, 20);
  // The title takes 20 pixels and a gap of 5 follows, so the list starts at 25. On a panel lower
  // than that its height is 0, not negative. The message covers the full panel because it replaces
  // both.
  ListeBilanSession->setGeometry(0, 25, w, std::max(0, h - 25));
  PanelMessageAffichageBilanSession->setGeometry(0, 0, w, h);
}

// ---- For the print

TBilanSessionConseilsImp::TBilanSessionConseilsImp(TNetBase* base, std::uint32_t session, const TBilanSession* bilan)
    : Base(base), Session(session), Bilan(bilan) {
  // Bilan is borrowed from the display or points at this object's own Propre. A borrowed table
  // must live as long as the adapter is read, and a copy of the adapter would still point at the
  // first one's Propre.
  if (Bilan == nullptr) {
    Propre.Construire(base, session);
    Bilan = &Propre;
  }
}

std::string TBilanSessionConseilsImp::NomSession() const { return TSessionConseil::GetLibelle(Base, Session); }

double TBilanSessionConseilsImp::PremiereDateSession() const {
  TypeSessionConseil s;
  // A session that cannot be read gives the date 0, here and for the last date.
  return TSessionConseil::LireArticle(Base, Session, s) ? s.DateDebut : 0;
}

double TBilanSessionConseilsImp::DerniereDateSession() const {
  TypeSessionConseil s;
  return TSessionConseil::LireArticle(Base, Session, s) ? s.DateFin : 0;
}

std::string TBilanSessionConseilsImp::LibellePeriodeSession() const {
  return TPeriodeSessionConseil::GetLibelle(Base, TSessionConseil::GetPeriode(Base, Session));
}

std::int32_t TBilanSessionConseilsImp::NombreLignesBilanSession() const {
  return static_cast<std::int32_t>(Bilan->NombreLignesBilan());
}

TLigneBilanSessionImp TBilanSessionConseilsImp::LigneBilanSession(std::int32_t position) const {
  TLigneBilanSessionImp l;
  // Positions count from 1 like the table's rows. Without the max, -1 would become 4294967295. A
  // position with no row returns a default-made line.
  const std::uint32_t n = static_cast<std::uint32_t>(std::max(position, 0));
  const TLigneBilanSession* r = Bilan->Ligne(n);
  if (r == nullptr) return l;
  l.Classe = Bilan->TexteClasseBilan(n);
  l.Jour = Bilan->TexteJourBilan(n);
  l.Heure = Bilan->TexteHeureBilan(n);
  l.Duree = Bilan->TexteDureeBilan(n);
  l.NonAssure = Bilan->TextePerteBilan(n);
  l.Professeurs = Bilan->TexteProfesseursBilan(n);
  l.Matiere = Bilan->TexteMatiereBilan(n);
  l.Cours = r->Cours;
  l.NumeroClasse = r->Classe;
  l.Ressource = r->Ressource;
  return l;
}

void EnregistrerFicheAffichageBilanSession(std::function<TNetBase*()> base) {
  EnregistrerClasseFiche(fabClasse, [base]() -> QWidget* {
    // The base is asked for when the window is created, not at registration, so registering before
    // a base is open is fine. Creating the window without one throws.
    TNetBase* b = base ? base() : nullptr;
    if (b == nullptr) throw std::runtime_error("heures de cours perdues sans base ouverte");
    return new TFicheAffichageBilanSession(b);
  });
}

void InstallerFicheBilanSession() {
  const auto base = &BasePrincipaleProgramme;
  EnregistrerFicheAffichageBilanSession(base);
  // The print of the courses not held reads the open display's rows, else rows made for it.
  BilanSessionConseilsImpProgramme() = [base]() -> std::unique_ptr<ISessionBilanConseilsImp> {
    TNetBase* b = base();
    // No base is treated as session 0, so the test below returns nullptr before the base is used.
    const std::uint32_t session = b != nullptr ? ContexteSessionsConseil(b).SessionConseilCourante : 0;
    if (session == 0 || !TSessionConseil::Existe(b, session)) return nullptr;
    TFicheAffichageBilanSession* f = FicheBilanSessionOuverte();
    // The display's table is taken only when it shows the very session being printed; otherwise
    // nullptr makes the adapter build its own rows, in that table's default order and fold.
    return std::make_unique<TBilanSessionConseilsImp>(b, session, f != nullptr && f->Session() == session ? &f->Bilan() : nullptr);
  };
}

// Undoes both registrations of InstallerFicheBilanSession; the emptied function no longer offers a
// balance to the print.
void RetirerFicheBilanSession() {
  RetirerClasseFiche(fabClasse);
  BilanSessionConseilsImpProgramme() = {};
}

}  // namespace brevanor
