// The timetable balance display.
#include "daily/windows/BilanZOKFiche.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <stdexcept>

#include "core/objects/Traduction.h"
#include "app/windows/ApplicationZOK.h"
#include "daily/windows/ChoixDateFrame.h"
#include "kernel/Traduire.h"
#include "model/absences/PlacesAnnuelles.h"
#include "model/reference/OutilDuree.h"
#include "netbase/NetBase.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/domains/Domaine.h"
#include "ui/kit/domains/ObjetDomaine.h"
#include "platform/Dates.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

namespace {

// The same name serves to register and to remove the class, so both calls must keep using this
// constant.
constexpr const char* fbzClasse = "TFicheAffBilanZOK";
constexpr TChaineDeRessource RS_FbzMatiere{"FicheZOK_BilanZOK_RS_Matiere", "Matière"};
constexpr TChaineDeRessource RS_FbzTotaux{"FicheZOK_BilanZOK_RS_Totaux", "Totaux"};
// The order matters: paintEvent takes entries 3, 4 and 5 as the columns of its three durations.
constexpr const char* fbzNoms[] = {"ColMatiere", "ColNiveau", "ColRessource", "ColHPrevues", "ColHAssurees", "ColEcart"};

QString fbzCle(const char* cle) {
  std::string t;
  TraduireCle(cle, t);
  return QString::fromStdString(t);
}

int fbzLargeur(const char* colonne) {
  // Copied to a string so that the comparisons look at the text and not at the pointers.
  const std::string c = colonne;
  if (c == "ColNiveau") return 150;
  if (c == "ColMatiere" || c == "ColRessource") return 200;
  return 75;
}

}  // namespace

TVueBilanZOK::TVueBilanZOK(TFicheAffBilanZOK& fiche, QWidget* parent) : QWidget(parent), Fiche(fiche) {}

// Row 0 holds the titles, rows 1 to n the visible lines and row n + 1 the totals. The position
// must not be negative; one past the last column gives a rectangle of zero width at the right
// edge.
QRect TVueBilanZOK::RectangleCellule(int ligne, int position) const {
  const auto colonnes = Fiche.Colonnes();
  int x = 0;
  for (int k = 0; k < position && k < static_cast<int>(colonnes.size()); ++k) x += fbzLargeur(colonnes[k]);
  const int largeur = position < static_cast<int>(colonnes.size()) ? fbzLargeur(colonnes[position]) : 0;
  return {x, ligne * HauteurLigne, largeur, HauteurLigne};
}

QSize TVueBilanZOK::sizeHint() const {
  int largeur = 0;
  for (const char* c : Fiche.Colonnes()) largeur += fbzLargeur(c);
  // Two rows more than the visible lines, for the titles and the totals: 10 lines take 12 rows.
  return {largeur, (static_cast<int>(Fiche.Bilan().NombreLignesVisiblesBilan()) + 2) * HauteurLigne};
}

void TVueBilanZOK::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  const TJeuxCouleurs jeu = JeuCouleursPredefini(0);
  const TColor niveaux[] = {jeu.Foncee, jeu.Moyen2, jeu.Moyen1, jeu.Claire, jeu.Legere};
  TInfosAffichageBilanZOK& bilan = Fiche.Bilan();
  const auto colonnes = Fiche.Colonnes();
  const int n = static_cast<int>(colonnes.size());
  // One pixel between letters: drawn unsmoothed at the list's small size, figures side by side
  // touch at their round middles ("00") and join into what reads as a line through the row.
  QFont normale = font();
  normale.setLetterSpacing(QFont::AbsoluteSpacing, 1);
  QFont grasse = normale, italique = normale;
  grasse.setBold(true);
  italique.setItalic(true);
  p.setFont(grasse);
  for (int k = 0; k < n; ++k) {
    const std::string c = colonnes[static_cast<std::size_t>(k)];
    const QRect r = RectangleCellule(0, k);
    p.fillRect(r, VersQColor(jeu.Legere));
    p.setPen(Qt::gray);
    // A one-pixel pen draws its right and bottom edges just outside the rectangle, so it is shrunk
    // by one to stay within the cell.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(Qt::black);
    QString titre;
    if (c == "ColMatiere") titre = QString::fromStdString(TexteRessource(RS_FbzMatiere));
    else if (c == "ColNiveau") titre = fbzCle("WinAffBilanZOKNiveau");
    else if (c == "ColRessource") titre = fbzCle(bilan.ModeBilan == MB_Professeur ? "WinAffBilanZOKProfesseur" : "WinAffBilanZOKClasse");
    else if (c == "ColHPrevues") titre = fbzCle("WinAffBilanZOKHPrevues");
    else if (c == "ColHAssurees") titre = fbzCle("WinAffBilanZOKHAssurees");
    else titre = fbzCle("WinAffBilanZOKEcart");
    p.drawText(r, Qt::AlignCenter, titre);
  }
  const std::uint32_t visibles = bilan.NombreLignesVisiblesBilan();
  const int profondeur = bilan.NombreNiveauxBilan();
  // Ranks start at 1, which makes a rank also its row number below the titles. A rank that cannot
  // be read leaves its row blank without shifting the others.
  for (std::uint32_t rang = 1; rang <= visibles; ++rang) {
    TLigneBilanZOK l;
    if (!bilan.LireLigneBilan(rang, l)) continue;
    const int y = static_cast<int>(rang);
    // Reduced lines are italic, lines above the deepest level bold, and those of the deepest level
    // plain.
    p.setFont(l.EstReduite() ? italique : static_cast<int>(l.Niveau) < profondeur ? grasse : normale);
    // Level 1 takes the first colour. Level 0 is kept from going below the table and levels beyond
    // 5 share the last entry, so level 7 uses index 4.
    const TColor fond = l.EstReduite() ? 0xFFFFFF : niveaux[std::min<std::size_t>(l.Niveau > 0 ? l.Niveau - 1 : 0, 4)];
    p.fillRect(QRect(0, y * HauteurLigne, sizeHint().width(), HauteurLigne), VersQColor(fond));
    p.setPen(l.Niveau == 1 && !l.EstReduite() ? Qt::white : Qt::black);
    QString libelle;
    if (l.EstReduite()) libelle = QStringLiteral("    ") + QString::fromStdString(l.PartieReduite);
    else if (l.Nature == NB_Matiere) libelle = QString::fromStdString(l.CodeMatiere);
    else if (l.Nature == NB_Niveau)
      libelle = l.NomNiveau.empty() ? fbzCle("WinAffBilanZOKSansNiveau")
                                    : fbzCle("WinAffBilanZOKNiveau") + " " + QString::fromStdString(l.NomNiveau);
    else if (l.Nature == NB_Classe && bilan.ModeBilan == MB_Classe) libelle = QString::fromStdString(l.NomGroupe);
    else libelle = QString::fromStdString(l.NomRessource);
    // Each nature of line starts its label in its own column, which indents the deeper levels.
    const char* propre = l.Nature == NB_Matiere ? "ColMatiere" : l.Nature == NB_Niveau ? "ColNiveau" : "ColRessource";
    const int position = bilan.PositionColonneBilan(propre);
    QRect etiquette = RectangleCellule(y, std::max(position, 0));
    // The label may run over the empty columns up to the first duration. QRect's right edge is
    // inclusive, hence the -1: if that column starts at 400, the label ends at 399.
    etiquette.setRight(RectangleCellule(y, bilan.PositionColonneBilan("ColHPrevues")).left() - 1);
    p.drawText(etiquette.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft, libelle);
    const TDuree durees[] = {l.HeuresPrevues, l.HeuresAssurees, l.Ecart};
    for (int k = 0; k < 3; ++k) {
      std::string t;
      TOutilDuree::FormaterDuree(*Fiche.Bilan().BaseBilan()->Contexte(), durees[k], t);
      p.drawText(RectangleCellule(y, bilan.PositionColonneBilan(fbzNoms[3 + k])).adjusted(3, 0, -3, 0),
                 Qt::AlignVCenter | Qt::AlignRight, QString::fromStdString(t));
    }
  }
  // The totals: white bold on the totals colour.
  const int y = static_cast<int>(visibles) + 1;
  p.fillRect(QRect(0, y * HauteurLigne, sizeHint().width(), HauteurLigne), VersQColor(jeu.Sombre));
  p.setFont(grasse);
  p.setPen(Qt::white);
  p.drawText(RectangleCellule(y, 0).adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft,
             QString::fromStdString(TexteRessource(RS_FbzTotaux)));
  // Same order as the line durations, since both loops find their column through fbzNoms[3 + k].
  // The total gap is worked out from the two totals, assured less planned.
  const TDuree totaux[] = {bilan.TotalPrevu, bilan.TotalAssure,
                           TDuree(bilan.TotalAssure.Valeur() - bilan.TotalPrevu.Valeur())};
  for (int k = 0; k < 3; ++k) {
    std::string t;
    TOutilDuree::FormaterDuree(*Fiche.Bilan().BaseBilan()->Contexte(), totaux[k], t);
    p.drawText(RectangleCellule(y, bilan.PositionColonneBilan(fbzNoms[3 + k])).adjusted(3, 0, -3, 0),
               Qt::AlignVCenter | Qt::AlignRight, QString::fromStdString(t));
  }
}

void TVueBilanZOK::mousePressEvent(QMouseEvent* e) {
  // Whole division turns the height into a row: with rows 20 high, a click at 45 falls on row 2,
  // so rank 2. The title and totals rows are filtered out below.
  const int ligne = e->position().toPoint().y() / HauteurLigne;
  if (ligne >= 1 && ligne <= static_cast<int>(Fiche.Bilan().NombreLignesVisiblesBilan()))
    Fiche.Cliquer(static_cast<std::uint32_t>(ligne));
}

TFicheAffBilanZOK::TFicheAffBilanZOK(TNetBase* base, QWidget* parent)
    : TFormAffichageZOK(parent), Infos(std::make_unique<TInfosAffichageBilanZOK>(base)) {
  // The print model is built on Infos, which must therefore exist first.
  Impression = std::make_unique<TBilanZOKPourImpression>(*Infos);
  // Asked at each Entrer, so the mode follows the tab that is current then; without groups or a
  // known tab it is by subject.
  ModeCourant = []() -> std::uint8_t {
    const TGroupesDeTravailApp* groupes = EtatAffichages().Groupes;
    if (groupes == nullptr) return MB_Matiere;
    if (groupes->EstOngletCourant("QUOTI", "CLA")) return MB_Classe;
    if (groupes->EstOngletCourant("QUOTI", "PROF")) return MB_Professeur;
    return MB_Matiere;
  };
  Panneau = new QWidget(this);
  ChoixDates = new TFrameChoixDates(Panneau);
  // The dates are stored for the current mode only. The picker already shows them, so only the
  // week band is brought into line before the recalculation.
  ChoixDates->SurChangement = [this](QObject*, double debut, double fin) {
    Debuts[Infos->ModeBilan] = debut;
    Fins[Infos->ModeBilan] = fin;
    MontrerSemaines();
    Actualiser(0);
  };
  BandeSemaines = new TObjetDomaine(Panneau);
  BandeSemaines->setObjectName("BandeSemaines");
  BandeSemaines->SetOptionDomaine(OdSansBouton);
  BandeSemaines->SetNombreDomaines(1);
  BandeSemaines->SetCellHint(true);
  BandeSemaines->SetPremierJour(QString::fromStdString(platform::FormaterDate("dd/mm/yyyy", PremierJour())));
  // The last day is included: 52 weeks are 364 days, so it lies 363 days after the first.
  BandeSemaines->SetDernierJour(QString::fromStdString(platform::FormaterDate("dd/mm/yyyy", PremierJour() + 52 * 7 - 1)));
  if (TCustomDomaine* d = BandeSemaines->GetDomaine(1)) {
    d->SetCouleurSelection(0xC08040);
    d->SetCouleurNonSelection(0xFFFFFF);
    d->SetDomaineActif(TypeDomaineHebdomadaire::AnneeEntiere());
  }
  BandeSemaines->SurPostModificationDomaine = [this](QWidget*, int) {
    // Ignores changes made by MontrerSemaines itself; only a choice made in the band should set
    // new dates.
    if (Remplissage) return;
    if (TCustomDomaine* d = BandeSemaines->GetDomaine(1)) ChoisirSemaines(d->DomaineSelection());
  };
  // Only prepared here: the subscription starts in Entrer and ends in Sortir or in the destructor.
  Abonnement = std::make_unique<TAbonneListeQuotidienne>(this, [this](bool) { Actualiser(0); });
  Vue = new TVueBilanZOK(*this, Panneau);
  Niveaux.fill(1);
  NiveauxGeres = [] { return FonctionnaliteBaseCourante("GestionNiveauClasse"); };
  // Comes last because it fills the picker and the band created above.
  MontrerPeriode();
}

// The subscription's callback captures this form, so it is cut before the members it uses are
// destroyed.
TFicheAffBilanZOK::~TFicheAffBilanZOK() { Abonnement->Desabonner(); }

double TFicheAffBilanZOK::PremierJour() const {
  const TPlacesAnnuelles places(Infos->BaseBilan());
  return places.DateDePlaceAnnuelle(0);
}

void TFicheAffBilanZOK::MontrerPeriode() {
  const std::uint8_t mode = Infos->ModeBilan;
  // A stored date of 0 means the mode has none yet, and the default of Infos stands in. The period
  // handed back by the picker's preparation is what gets stored, so that picker, band and
  // calculation share the same dates.
  const TPeriodeDates periode =
      PreparerChoixDatesListe(*ChoixDates, Infos->BaseBilan(), Debuts[mode] != 0 ? Debuts[mode] : Infos->DateDebut,
                          Fins[mode] != 0 ? Fins[mode] : Infos->DateFin);
  Debuts[mode] = periode.Debut;
  Fins[mode] = periode.Fin;
  MontrerSemaines();
}

void TFicheAffBilanZOK::MontrerSemaines() {
  const std::uint8_t mode = Infos->ModeBilan;
  const double debut = Debuts[mode] != 0 ? Debuts[mode] : Infos->DateDebut;
  const double fin = Fins[mode] != 0 ? Fins[mode] : Infos->DateFin;
  // Raised around the selection so that a notification from the band does not reach
  // ChoisirSemaines, which would come back here through MontrerPeriode.
  Remplissage = true;
  if (BandeSemaines != nullptr)
    if (TCustomDomaine* d = BandeSemaines->GetDomaine(1)) d->SetDomaineSelection(SemainesDeDatesBilan(PremierJour(), debut, fin));
  Remplissage = false;
}

// Turns the chosen weeks into a start and an end date, then goes through MontrerPeriode so that
// the picker shows them and the band is redrawn from the dates kept.
void TFicheAffBilanZOK::ChoisirSemaines(const TypeDomaineHebdomadaire& choix) {
  const std::uint8_t mode = Infos->ModeBilan;
  const auto [debut, fin] =
      DatesDeSemainesBilan(PremierJour(), choix, Debuts[mode] != 0 ? Debuts[mode] : Infos->DateDebut);
  Debuts[mode] = debut;
  Fins[mode] = fin;
  MontrerPeriode();
  Actualiser(0);
}

std::vector<const char*> TFicheAffBilanZOK::Colonnes() const {
  // Each name is put at the position Infos gives it, and the columns not shown are then squeezed
  // out. Drawing uses those same positions as indexes into this result, so they must run from 0
  // without a gap: positions 0 and 2 alone would end up at 0 and 1.
  std::vector<const char*> r(6, nullptr);
  for (const char* c : fbzNoms)
    if (const std::int32_t p = Infos->PositionColonneBilan(c); p >= 0 && p < 6) r[static_cast<std::size_t>(p)] = c;
  r.erase(std::remove(r.begin(), r.end(), nullptr), r.end());
  return r;
}

// Mode and level handling are set first, because the level count, the help texts and the stored
// dates all depend on them.
void TFicheAffBilanZOK::Entrer() {
  const std::uint8_t mode = ModeCourant ? ModeCourant() : MB_Matiere;
  Infos->ModeBilan = mode;
  Infos->GererNiveaux(NiveauxGeres && NiveauxGeres());
  // First visit in this mode: it starts from the default dates, and later visits find its own
  // dates again.
  if (Debuts[mode] == 0) {
    Debuts[mode] = Infos->DateDebut;
    Fins[mode] = Infos->DateFin;
  }
  Infos->NiveauAffiche = Niveaux[mode];
  // The number of levels may differ from one mode to the next, so the buttons are rebuilt;
  // deleting a widget also takes it out of its parent.
  for (QPushButton* b : BoutonsNiveau) delete b;
  BoutonsNiveau.clear();
  const std::vector<const char*> aides = ClesAidesNiveauxBilan(mode, Infos->NiveauxGeres());
  for (std::uint8_t k = 1; k <= Infos->NombreNiveauxBilan(); ++k) {
    auto* b = new QPushButton(QString::number(k), Panneau);
    // Levels count from 1 and the help keys from 0; a level without a key simply gets no hint.
    if (k <= aides.size()) b->setToolTip(QString::fromStdString(TraduireOuCle(aides[k - 1])));
    QObject::connect(b, &QPushButton::clicked, this, [this, k]() { ChoisirNiveau(k); });
    // A child added to a parent already on screen stays hidden until it is shown.
    b->show();
    BoutonsNiveau.push_back(b);
  }
  MontrerPeriode();
  Abonnement->Abonner(Infos->BaseBilan());
  Actualiser(0);
}

void TFicheAffBilanZOK::Sortir() {
  Abonnement->Desabonner();
  // The mode is still the one set by Entrer, so the level is kept under the right one for the next
  // visit.
  Niveaux[Infos->ModeBilan] = Infos->NiveauAffiche;
}

// The argument plays no part. The layout follows the calculation because the size of the list
// depends on its visible lines.
void TFicheAffBilanZOK::Actualiser(std::uint8_t) {
  const std::uint8_t mode = Infos->ModeBilan;
  Infos->Calculer(mode, Debuts[mode] != 0 ? Debuts[mode] : Infos->DateDebut, Fins[mode] != 0 ? Fins[mode] : Infos->DateFin);
  Disposer();
}

// Stacks the week band under the date picker, then the level buttons, then the list. Buttons are
// 24 wide every 26 pixels, so the third starts at 52. The explicit update is needed because an
// unchanged geometry would not repaint the new contents.
void TFicheAffBilanZOK::Disposer() {
  BandeSemaines->setGeometry(0, ChoixDates->height() + 2, std::max(Panneau->width(), 520), 40);
  const int haut = BandeSemaines->y() + BandeSemaines->height() + 4;
  for (std::size_t k = 0; k < BoutonsNiveau.size(); ++k)
    BoutonsNiveau[k]->setGeometry(static_cast<int>(k) * 26, haut, 24, 20);
  const QSize taille = Vue->sizeHint();
  Vue->setGeometry(0, haut + 24, taille.width(), taille.height());
  Vue->update();
}

void TFicheAffBilanZOK::GetTailleNecessaire(const TInfosDisposition&, QSize& taille) {
  // The width the list needs; the height stays the host's, which the list beside takes too.
  taille.setWidth(std::max(Vue->sizeHint().width(), ChoixDates->width()));
}

void TFicheAffBilanZOK::DatesModifiees() {
  // Zero drops the dates of every mode, so each falls back to the new defaults set below.
  Debuts.fill(0);
  Fins.fill(0);
  const TPlacesAnnuelles places(Infos->BaseBilan());
  Infos->DateDebut = places.DateDePlaceAnnuelle(0);
  // The last place of week 52, counting from 0: with 50 steps a week, place 2599.
  Infos->DateFin = places.DateDePlaceAnnuelle(static_cast<std::int64_t>(52) * places.PasParSemaine() - 1);
  MontrerPeriode();
  Actualiser(0);
}

// Changes which lines are visible, not the figures, so a new layout is enough and nothing is
// recalculated.
void TFicheAffBilanZOK::ChoisirNiveau(std::uint32_t niveau) {
  Infos->SetNiveauAfficheBilan(niveau);
  Disposer();
}

void TFicheAffBilanZOK::Cliquer(std::uint32_t rang) {
  // A line that does not toggle leaves the layout alone.
  if (Infos->BasculerLigneBilan(rang)) Disposer();
}

void EnregistrerFicheAffBilanZOK(std::function<TNetBase*()> base) {
  // The base is asked for when a form is created, not at registration, so the function must stay
  // callable until the class is removed. Without an open base, creation throws instead of
  // returning a form.
  EnregistrerClasseFiche(fbzClasse, [base]() -> QWidget* {
    TNetBase* b = base ? base() : nullptr;
    if (b == nullptr) throw std::runtime_error("bilan des heures sans base ouverte");
    return new TFicheAffBilanZOK(b);
  });
  // The current form is looked up at each call, and another kind of form gives null. The model
  // belongs to the form, so the pointer must not be kept beyond it.
  SourceBilanZOK() = []() -> const IInfosAffichageBilanZOK* {
    const TGroupesDeTravailApp* groupes = EtatAffichages().Groupes;
    auto* f = dynamic_cast<TFicheAffBilanZOK*>(groupes != nullptr ? groupes->FicheAffichageCourante() : nullptr);
    return f != nullptr ? &f->ModeleImpression() : nullptr;
  };
}

void RetirerFicheAffBilanZOK() {
  RetirerClasseFiche(fbzClasse);
  // Cleared together with the class, so that printing no longer finds this source.
  SourceBilanZOK() = nullptr;
}

}  // namespace brevanor
