/*
 * Shows the working-time limits of the selected resources as eleven lists and a check box, and
 * passes the user's choices to a TLimitesHoraires model. ChargerRessource builds the controls and
 * has to run first, Brancher then creates the model, and Actualiser gives it a selection. The
 * controls keep no values of their own: after a choice the model is changed and Montrer fills them
 * again from it. Montrer ends in Disposer, which computes the positions by hand from font sizes
 * and the frame's width, and which also runs on a resize or when panels are shown or hidden.
 */
#include "ui/displays/CadreLimitesHoraires.h"

#include <QFontMetrics>
#include <QResizeEvent>
#include <algorithm>

#include "kernel/Traduire.h"
#include "ui/kit/Activation.h"
#include "ui/kit/controls/CasesTitres.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/engine/FenetresMoteur.h"

namespace brevanor {

namespace {

using L = ListeLimitesHoraires;

// The layout: titles at the left margin and the top, 7 pixels below a title, 5 between a label
// and its list, 15 between two label-list pairs (20 between the free days and half-days), 4
// between the two shortened-day rows; the lists as wide as their widest fixed text plus 25.
constexpr int lhMarge = 10, lhSousTitre = 7, lhLibelleListe = 5, lhEntrePaires = 15, lhEntreLibres = 20,
              lhEntreLignes = 4, lhBas = 7, lhBasJoursEcourtes = 4, lhAjoutListe = 25, lhApresNb = 4;

// The controls' names in the order of ListeLimitesHoraires.
constexpr const char* lhNomsListes[NombreListesLimitesHoraires] = {
    "ComboBoxMaxJournee",
    "ComboBoxMaxMatin",
    "ComboBoxMaxApresMidi",
    "ComboBoxJoursEcourtesGarantisMatin",
    "ComboBoxHeuresEcourteesMatin",
    "ComboBoxJoursEcourtesGarantisApresMidi",
    "ComboBoxHeuresEcourteesApresMidi",
    "ComboBoxJourneesLibres",
    "ComboBoxDemiJourneesLibres",
    "ComboBoxMatin",
    "ComboBoxApresMidi",
};

QString lhTexte(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

// Measured in the widget's own font, so a font change shows in the layout only after the next
// Disposer.
int lhLargeur(const QWidget* w, const QString& texte) { return QFontMetrics(w->font()).horizontalAdvance(texte); }

TBVLabel* lhLibelle(QWidget* parent, const char* nom, const QString& texte) {
  // The 10 by 10 rectangle is a placeholder; Disposer gives the label its real place and size.
  TBVLabel* l = CreerLibelleFiche(parent, nom, {0, 0, 10, 10});
  l->SetCaption(texte);
  return l;
}

QWidget* lhPanneau(QWidget* parent, const char* nom) {
  // A plain widget: the lists keep their own enabled state.
  auto* p = new QWidget(parent);
  p->setObjectName(nom);
  return p;
}

// A label and its list side by side from x, vertically centred on a row of height h at y; the
// right of the pair.
int lhPaire(TBVLabel* libelle, QWidget* liste, int x, int y, int h, int largeurListe) {
  // With x = 10, a text 30 wide and a list 60 wide, the list starts at 45 and 105 is returned, so
  // the caller starts the next pair at 120 after adding lhEntrePaires. In a row 17 high, a label
  // 13 high goes down by 2. The list keeps its own height.
  const int lh = QFontMetrics(libelle->font()).height();
  const int ll = lhLargeur(libelle, libelle->text());
  libelle->setGeometry(x, y + (h - lh) / 2, ll, lh);
  liste->setGeometry(x + ll + lhLibelleListe, y + (h - liste->height()) / 2, largeurListe, liste->height());
  return x + ll + lhLibelleListe + largeurListe;
}

}  // namespace

TCadreLimitesHoraires::TCadreLimitesHoraires(QWidget* parent) : TBVSkinFrame(parent) {}

TCadreLimitesHoraires::~TCadreLimitesHoraires() = default;

// Builds the controls once, before any other method touches them, since Montrer and Disposer use
// the lists and panels without testing them. The free-days panel and the half-days panel are
// children of PanelPlagesLibresGaranties, so hiding that one hides both.
bool TCadreLimitesHoraires::ChargerRessource() {
  resize(760, 200);
  PanelMaximumHoraire = lhPanneau(this, "PanelMaximumHoraire");
  PanelJoursEcourtesGarantis = lhPanneau(this, "PanelJoursEcourtesGarantis");
  PanelPlagesLibresGaranties = lhPanneau(this, "PanelPlagesLibresGaranties");
  PanelPlageLibreGaranties = lhPanneau(PanelPlagesLibresGaranties, "PanelPlageLibreGaranties");
  PanelDJT = lhPanneau(PanelPlagesLibresGaranties, "PanelDJT");

  LabelMaximumHoraire = lhLibelle(PanelMaximumHoraire, "LabelMaximumHoraire", lhTexte("FicAffDonneeGrilleZoKMaximumHoraire"));
  LabelMaxJournee = lhLibelle(PanelMaximumHoraire, "LabelMaxJournee", lhTexte("FicAffDonneeGrilleZoKJ"));
  LabelMaxMatin = lhLibelle(PanelMaximumHoraire, "LabelMaxMatin", lhTexte("FicAffDonneeGrilleZoKM"));
  LabelMaxApresMidi = lhLibelle(PanelMaximumHoraire, "LabelMaxApresMidi", lhTexte("FicAffDonneeGrilleZoKAM"));
  LabelJoursEcourtesGarantis = lhLibelle(PanelJoursEcourtesGarantis, "LabelJoursEcourtesGarantis",
                                         lhTexte("FicAffDonneeGrilleZoKJoursEcourtesGarantis"));
  const QString nb = lhTexte("FicAffDonneeGrilleZoKJoursEcourtesGarantisNb");
  LabelJoursEcourtesGarantisMatinNb =
      lhLibelle(PanelJoursEcourtesGarantis, "LabelJoursEcourtesGarantisMatinNb",
                nb + ", " + lhTexte("FicAffDonneeGrilleZoKJoursEcourtesGarantisMatin"));
  LabelJoursEcourtesGarantisApresMidiNb =
      lhLibelle(PanelJoursEcourtesGarantis, "LabelJoursEcourtesGarantisApresMidiNb",
                nb + ", " + lhTexte("FicAffDonneeGrilleZoKJoursEcourtesGarantisAprèsMidi"));
  LabelPlagesLibresGaranties = lhLibelle(PanelPlageLibreGaranties, "LabelPlagesLibresGaranties",
                                         lhTexte("FicAffDonneeGrilleZoKPlagesLibresGaranties"));
  LabelLiberer = lhLibelle(PanelPlageLibreGaranties, "LabelLiberer", lhTexte("FicAffDonneeGrilleZoKLiberer"));
  LabelJourneesLibres =
      lhLibelle(PanelPlageLibreGaranties, "LabelJourneesLibres", lhTexte("FicAffDonneeGrilleZoKJourneesLibres"));
  LabelDemiJourneesLibres = lhLibelle(PanelPlageLibreGaranties, "LabelDemiJourneesLibres",
                                      lhTexte("FicAffDonneeGrilleZoKDemiJourneesLibres"));
  LabelMaxDemiJournees = lhLibelle(PanelDJT, "LabelMaxDemiJournees", lhTexte("FicAffDonneeGrilleZoKMaxDemiJournees"));
  LabelMatin = lhLibelle(PanelDJT, "LabelMatin", lhTexte("FicAffDonneeGrilleZoKM"));
  LabelApresMidi = lhLibelle(PanelDJT, "LabelApresMidi", lhTexte("FicAffDonneeGrilleZoKAM"));

  // One parent for each list, in the order of ListeLimitesHoraires: three for the maxima, four for
  // the shortened days, two for the free days, two for the worked half-days. This table,
  // lhNomsListes and the enumeration are read with the same index, so a list added or moved in one
  // has to follow in the others.
  QWidget* parents[NombreListesLimitesHoraires] = {
      PanelMaximumHoraire,        PanelMaximumHoraire,        PanelMaximumHoraire,
      PanelJoursEcourtesGarantis, PanelJoursEcourtesGarantis, PanelJoursEcourtesGarantis,
      PanelJoursEcourtesGarantis, PanelPlageLibreGaranties,   PanelPlageLibreGaranties,
      PanelDJT,                   PanelDJT};
  for (std::size_t i = 0; i < NombreListesLimitesHoraires; ++i) {
    auto* c = CreerControleNomme<TBVbsSkinComboBox>(parents[i], lhNomsListes[i], {0, 0, 60, 17});
    c->setMaxVisibleItems(28);
    const auto liste = static_cast<L>(i);
    // Qt emits activated for a choice made by the user, not for setCurrentIndex, so Montrer can
    // refill the lists without coming back into ListeChange. The list's identity is captured by
    // value because the loop variable is gone when the signal arrives.
    QObject::connect(c, &QComboBox::activated, c, [this, liste](int index) {
      ProtegerGestionnaire([&] { ListeChange(liste, index); });
    });
    Listes[i] = c;
  }
  CheckBoxUneDemiJourneeParJour = CreerControleNomme<TBVSkinCheckBoxTitre>(PanelDJT, "CheckBoxUneDemiJourneeParJour",
                                                                          {0, 0, 100, 17});
  CheckBoxUneDemiJourneeParJour->SetCaption(lhTexte("FicAffDonneeGrilleZoKUneDemiJourneeParJour"));
  CheckBoxUneDemiJourneeParJour->OnClick = [this](QWidget*) { ProtegerGestionnaire([this] { CaseClick(); }); };
  // Comes last because it uses the lists and the check box; as long as there is no model it leaves
  // them empty and disabled, and does the first layout.
  Montrer();
  return true;
}

// A second call replaces the model, and with it the selection given to the former one, so
// Actualiser has to follow again. ChargerRessource must have run, as Montrer writes to the
// controls.
void TCadreLimitesHoraires::Brancher(TContexteApplication& contexte, IRessourcesTempsTravail& ressources) {
  ModeleLimites = std::make_unique<TLimitesHoraires>(contexte, ressources);
  Montrer();
}

void TCadreLimitesHoraires::Actualiser(std::uint8_t genreAffichage, std::vector<TRessourceSelectionnee> selection) {
  // Before Brancher the selection is dropped, not kept for later.
  if (!ModeleLimites) return;
  ModeleLimites->Actualiser(genreAffichage, std::move(selection));
  Montrer();
}

void TCadreLimitesHoraires::MontrerPlagesLibres(bool visibles, bool avecJoursLibres) {
  // Both wishes are kept in fields because Disposer and HauteurNecessaire need them whether or not
  // the frame is on screen; Qt's isVisible would answer false for a panel while its parent is
  // hidden.
  PlagesLibresVisibles = visibles;
  JoursLibresVisibles = avecJoursLibres;
  PanelPlagesLibresGaranties->setVisible(visibles);
  PanelPlageLibreGaranties->setVisible(avecJoursLibres);
  Disposer();
}

void TCadreLimitesHoraires::Montrer() {
  // Covers both a missing model and one with nothing to show; each later use of ModeleLimites in
  // this method depends on it.
  const bool rempli = ModeleLimites && ModeleLimites->Rempli();
  for (std::size_t i = 0; i < NombreListesLimitesHoraires; ++i) {
    TBVbsSkinComboBox* c = Listes[i];
    c->Vider();
    if (!rempli) {
      DefinirActivation(c, false);
      continue;
    }
    const auto liste = static_cast<L>(i);
    for (const std::string& t : ModeleLimites->Textes(liste)) c->addItem(QString::fromStdString(t));
    const TListeTempsTravail& l = ModeleLimites->Liste(liste);
    // Set after the texts are added, because Qt selects the first entry by itself when an empty
    // list receives it; an index of -1 from the model thus still ends as no selection.
    c->setCurrentIndex(l.Index);
    DefinirActivation(c, l.Active);
  }
  TBVSkinCheckBoxTitre* b = CheckBoxUneDemiJourneeParJour;
  // The third state is offered only when a filled model asks for it, and is settled before the
  // state itself, which may be the grayed one.
  b->AllowGrayed = rempli && ModeleLimites->CaseTroisEtats();
  const EtatCaseTempsTravail e = rempli ? ModeleLimites->Case() : EtatCaseTempsTravail::NonCochee;
  b->SetEtat(e == EtatCaseTempsTravail::Cochee ? cbChecked : e == EtatCaseTempsTravail::Grisee ? cbGrayed : cbUnchecked);
  DefinirActivation(b, rempli && ModeleLimites->CaseActive());
  // The layout follows the filling because the width of the shortened-hours lists depends on the
  // entries they have just received.
  Disposer();
}

void TCadreLimitesHoraires::ListeChange(ListeLimitesHoraires liste, int index) {
  if (!ModeleLimites) return;
  // The model decides what becomes of the choice; showing everything again brings any effect on
  // the other lists to the screen, and puts this list back on the model's index if the choice was
  // not kept.
  ModeleLimites->Choisir(liste, index);
  Montrer();
}

void TCadreLimitesHoraires::CaseClick() {
  if (!ModeleLimites) return;
  // Reads the state the box has once clicked and hands it over as the model's own enumeration, any
  // state other than checked or grayed counting as unchecked.
  const TCheckBoxState s = CheckBoxUneDemiJourneeParJour->State();
  ModeleLimites->CliquerUneDemiJourneeParJour(s == cbChecked   ? EtatCaseTempsTravail::Cochee
                                              : s == cbGrayed ? EtatCaseTempsTravail::Grisee
                                                              : EtatCaseTempsTravail::NonCochee);
  // While the model's state has Rafraichissement set, the controls are left as they are.
  if (!ModeleLimites->Etat.Rafraichissement) Montrer();
}

void TCadreLimitesHoraires::resizeEvent(QResizeEvent* e) {
  TBVSkinFrame::resizeEvent(e);
  // Disposer moves and sizes the children only, never the frame itself, so it cannot start another
  // resize from here.
  Disposer();
}

// Adds up the heights left by the last Disposer, so it is meaningful only after one. With titles
// 13 high and lists and check box 17 high, the maxima take 44 and the shortened days 62, thus 106;
// the free ranges add 112 (44 for the free days, 68 for the half-days), or nothing when hidden.
int TCadreLimitesHoraires::HauteurNecessaire() const {
  int h = PanelMaximumHoraire->height() + PanelJoursEcourtesGarantis->height();
  if (PlagesLibresVisibles) h += PanelPlagesLibresGaranties->height();
  return h;
}

// Works from top to bottom, and the order matters: each panel is placed under the height just
// given to the one above, and the left edges found in the first rows align the later ones.
// Children are placed relative to their panel, so each panel starts again at y0, under its own
// title.
void TCadreLimitesHoraires::Disposer() {
  const int w = width();
  const int hListe = Listes[0]->height();
  const int hTitre = QFontMetrics(LabelMaximumHoraire->font()).height();
  const int hLigne = std::max(hListe, hTitre);
  // The width is held at zero or more: a frame 15 wide would otherwise give 15 - 20 = -5.
  const auto titre = [&](TBVLabel* l) { l->setGeometry(lhMarge, 0, std::max(w - 2 * lhMarge, 0), hTitre); };
  const auto largeurTextes = [&](std::initializer_list<const char*> cles) {
    int m = 0;
    // The first list's font stands for that of the others here.
    for (const char* c : cles) m = std::max(m, lhLargeur(Listes[0], lhTexte(c)));
    return m + lhAjoutListe;
  };
  const int largeurMax = largeurTextes({"FicMaxHrTelQuel", "FicMaxHrSans"});
  const int largeurLibres = largeurTextes({"FicJoursGarantisTelQuel", "FicMaxHrSans"});
  int largeurHeures = largeurLibres;
  for (L l : {L::HeuresEcourteesMatin, L::HeuresEcourteesApresMidi}) {
    TBVbsSkinComboBox* c = Liste(l);
    // The entries of the hours lists come from the model and may be wider than the fixed texts.
    // With a fixed width of 85, an entry 70 wide raises it to 95, for both lists, so that the two
    // rows stay aligned.
    for (int i = 0; i < c->count(); ++i) largeurHeures = std::max(largeurHeures, lhLargeur(c, c->itemText(i)) + lhAjoutListe);
  }

  // The maxima of hours: day, morning, afternoon.
  const int y0 = hTitre + lhSousTitre;
  titre(LabelMaximumHoraire);
  int x = lhPaire(LabelMaxJournee, Liste(L::MaxJournee), lhMarge, y0, hLigne, largeurMax) + lhEntrePaires;
  x = lhPaire(LabelMaxMatin, Liste(L::MaxMatin), x, y0, hLigne, largeurMax) + lhEntrePaires;
  lhPaire(LabelMaxApresMidi, Liste(L::MaxApresMidi), x, y0, hLigne, largeurMax);
  PanelMaximumHoraire->setGeometry(0, 0, w, y0 + hLigne + lhBas);
  // Read after lhPaire has placed the list; earlier it would still give the position of the
  // previous layout.
  const int gaucheMaxJournee = Liste(L::MaxJournee)->x();

  // The shortened days: two aligned rows, the hours lists after the wider text.
  titre(LabelJoursEcourtesGarantis);
  const int largeurNb =
      std::max(lhLargeur(LabelJoursEcourtesGarantisMatinNb, LabelJoursEcourtesGarantisMatinNb->text()),
               lhLargeur(LabelJoursEcourtesGarantisApresMidiNb, LabelJoursEcourtesGarantisApresMidiNb->text()));
  const auto ligne = [&](L jours, TBVLabel* nb, L heures, int y) {
    TBVbsSkinComboBox* cj = Liste(jours);
    cj->setGeometry(lhMarge, y + (hLigne - hListe) / 2, largeurLibres, hListe);
    const int xNb = lhMarge + largeurLibres + lhLibelleListe;
    const int hNb = QFontMetrics(nb->font()).height();
    nb->setGeometry(xNb, y + (hLigne - hNb) / 2, largeurNb, hNb);
    Liste(heures)->setGeometry(xNb + largeurNb + lhApresNb, y + (hLigne - hListe) / 2, largeurHeures, hListe);
  };
  ligne(L::JoursEcourtesMatin, LabelJoursEcourtesGarantisMatinNb, L::HeuresEcourteesMatin, y0);
  const int y1 = y0 + hLigne + lhEntreLignes;
  ligne(L::JoursEcourtesApresMidi, LabelJoursEcourtesGarantisApresMidiNb, L::HeuresEcourteesApresMidi, y1);
  PanelJoursEcourtesGarantis->setGeometry(0, PanelMaximumHoraire->height(), w, y1 + hLigne + lhBasJoursEcourtes);

  // The free days and half-days.
  titre(LabelPlagesLibresGaranties);
  {
    const int hl = QFontMetrics(LabelLiberer->font()).height();
    const int ll = lhLargeur(LabelLiberer, LabelLiberer->text());
    LabelLiberer->setGeometry(lhMarge, y0 + (hLigne - hl) / 2, ll, hl);
  }
  // The reverse of lhPaire, with the list first and its label after it; returns the right edge of
  // the label for the next pair to start from.
  const auto listeEtLibelle = [&](L liste, TBVLabel* libelle, int gauche, int y) {
    Liste(liste)->setGeometry(gauche, y + (hLigne - hListe) / 2, largeurLibres, hListe);
    const int hl = QFontMetrics(libelle->font()).height();
    const int ll = lhLargeur(libelle, libelle->text());
    libelle->setGeometry(gauche + largeurLibres + lhLibelleListe, y + (hLigne - hl) / 2, ll, hl);
    return gauche + largeurLibres + lhLibelleListe + ll;
  };
  // Indented by 10 from the day maximum's list, or further right when the label needs the room.
  // The + 1 is there because Qt's right() is the last pixel inside: a label at 10 and 40 wide
  // gives 49, hence 60 with the margin.
  const int gaucheJournees = std::max(gaucheMaxJournee + lhMarge, LabelLiberer->geometry().right() + 1 + lhMarge);
  const int gaucheDemiJours =
      listeEtLibelle(L::JourneesLibres, LabelJourneesLibres, gaucheJournees, y0) + lhEntreLibres;
  listeEtLibelle(L::DemiJourneesLibres, LabelDemiJourneesLibres, gaucheDemiJours, y0);
  PanelPlageLibreGaranties->setGeometry(0, 0, w, y0 + hLigne + lhBas);

  // The worked half-days, then the check box below them.
  titre(LabelMaxDemiJournees);
  {
    const int hl = QFontMetrics(LabelMatin->font()).height();
    const int ll = lhLargeur(LabelMatin, LabelMatin->text());
    LabelMatin->setGeometry(lhMarge, y0 + (hLigne - hl) / 2, ll, hl);
    const int gaucheMatin = std::max(gaucheMaxJournee, lhMarge + ll + lhLibelleListe);
    Liste(L::MatinsTravailles)->setGeometry(gaucheMatin, y0 + (hLigne - hListe) / 2, largeurLibres, hListe);
  }
  {
    const int gauche = Liste(L::MatinsTravailles)->geometry().right() + 1 + lhEntrePaires;
    const int ll = lhLargeur(LabelApresMidi, LabelApresMidi->text());
    // Moved right so that its list is not left of the free half-days.
    const int decalage = JoursLibresVisibles ? std::max(0, gaucheDemiJours - (gauche + ll + lhLibelleListe)) : 0;
    lhPaire(LabelApresMidi, Liste(L::ApresMidisTravailles), gauche + decalage, y0, hLigne, largeurLibres);
  }
  const int yCase = y0 + hLigne + lhSousTitre;
  CheckBoxUneDemiJourneeParJour->setGeometry(lhMarge, yCase, std::max(w - 2 * lhMarge, 0),
                                             CheckBoxUneDemiJourneeParJour->height());
  // Without the free days the half-days panel moves up to the top of its parent, leaving no gap.
  const int hautDJT = JoursLibresVisibles ? PanelPlageLibreGaranties->height() : 0;
  PanelDJT->setGeometry(0, hautDJT, w, yCase + CheckBoxUneDemiJourneeParJour->height() + lhBas);
  PanelPlagesLibresGaranties->setGeometry(0, PanelJoursEcourtesGarantis->geometry().bottom() + 1, w,
                                          PlagesLibresVisibles ? hautDJT + PanelDJT->height() : 0);
}

}  // namespace brevanor
