/*
 * Shows, for one school day, how many pupils are in study hall at each step, and serves the same
 * choices to the print. The choices sit in one program-wide state; each choice handler writes its
 * choice there and ends in Afficher, which recalculates the model, retitles, rebuilds the planning
 * widget and lays the panel out. The planning keeps no figures of its own and reads the window's
 * model while it paints. Entrer must restore the week and the boxes before it refreshes, because
 * Afficher copies the boxes back into the state. Registration supplies the window factory and the
 * print's source.
 */
#include "daily/windows/PermanenceJournaliereFiche.h"

#include <QPainter>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <algorithm>

#include "app/application/ApplicationClientServeur.h"
#include "app/application/DroitsConsultation.h"
#include "core/objects/Calendrier.h"
#include "core/objects/Traduction.h"
#include "daily/studyhall/Permanence.h"
#include "daily/windows/models/ClasseLibreModele.h"
#include "kernel/Traduire.h"
#include "model/courses/ElevesRecherche.h"
#include "model/reference/JoursOuvres.h"
#include "model/reference/TypesDispo.h"
#include "model/reference/year/JoursFeriesAnnee.h"
#include "model/reference/year/ReglesAnneeScolaire.h"
#include "model/settings/DemiPensionAcces.h"
#include "model/settings/HeuresPlaces.h"
#include "model/settings/Reglages.h"
#include "model/timetable/Disponibilite.h"
#include "model/timetable/EditionDisponibilites.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "platform/Dates.h"
#include "ui/displays/BasesProgramme.h"
#include "ui/grid/DessinCellules.h"
#include "ui/grid/models/CouleursCellules.h"
#include "ui/grid/models/SemaineGrille.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Skin.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/domains/Domaine.h"
#include "ui/kit/domains/ObjetDomaine.h"
#include "ui/kit/windows/MessagesOptions.h"

namespace brevanor {

namespace {

// Each resource pairs a lookup key with its French text. The key is an identifier, so changing a
// caption means editing the second string and leaving the first alone.
constexpr TChaineDeRessource RS_CriteresDeRecherche{"FicheZOK_PermanenceJournaliere_RS_CriteresDeRecherche",
                                                    "Critères de recherche"};
constexpr TChaineDeRessource RS_PlagesDecomptees{"FicheZOK_PermanenceJournaliere_RS_PlagesDecomptees",
                                                 "Plages décomptées comme non occupées"};
constexpr TChaineDeRessource RS_NonRemplacees{"FicheZOK_PermanenceJournaliere_RS_NonRemplacees", "Sans remplaçant"};
constexpr TChaineDeRessource RS_NoteesPermanence{"FicheZOK_PermanenceJournaliere_RS_NoteesPermanence",
                                                 "Notées permanence"};
constexpr TChaineDeRessource RS_SansCours{"FicheZOK_PermanenceJournaliere_RS_SansCours", "Sans cours"};
constexpr TChaineDeRessource RS_PlagesHoraires{"FicheZOK_PermanenceJournaliere_RS_PlagesHoraires",
                                               "Plages horaires prises en compte"};
constexpr TChaineDeRessource RS_DebutEtfin{"FicheZOK_PermanenceJournaliere_RS_DebutEtfin", "Début et fin de journées"};
constexpr TChaineDeRessource RS_Indispo{"FicheZOK_PermanenceJournaliere_RS_Indispo", "Indisponibilités"};
constexpr TChaineDeRessource RS_DemiPension{"FicheZOK_PermanenceJournaliere_RS_DemiPension", "Demi-pension"};
constexpr TChaineDeRessource RS_MiJournee{"FicheZOK_PermanenceJournaliere_RS_MiJournee", "Pause de la mi-journée"};
constexpr TChaineDeRessource RS_EffectifTotal{"FicheZOK_PermanenceJournaliere_RS_EffectifTotal", "Effectif total"};
constexpr TChaineDeRessource RS_UniquementExtraites{"FicheZOK_PermanenceJournaliere_RS_UniquementExtraites",
                                                    "(Unqiuement pour les classes extraites)"};
constexpr TChaineDeRessource RS_JourFerie{"FicheZOK_PermanenceJournaliere_RS_JourFerie",
                                          "Jour férié ou période de vacances"};
constexpr TChaineDeRessource RS_AucunePermamence{"FicheZOK_PermanenceJournaliere_RS_AucunePermamence",
                                                 "Aucune permamence ce jour"};
constexpr TChaineDeRessource RS_ChoixDesClasse{"FicheZOK_PermanenceJournaliere_RS_ChoixDesClasse",
                                               "Classes à prendre en compte"};
constexpr TChaineDeRessource RS_ComptabiliserExtraites{"FicheZOK_PermanenceJournaliere_RS_ComptabiliserExtraites",
                                                       "Ne prendre en compte que les classes extraites"};
constexpr TChaineDeRessource RS_Semaine{"FicheZOK_PermanenceJournaliere_RS_Semaine", "Semaine"};

// The text is resolved at the moment of the call. Captions set in the constructor keep what they
// received then, while the total row's title is looked up again at each paint.
QString pjTexte(const TChaineDeRessource& rs) { return QString::fromStdString(TexteRessource(rs)); }

// Heights in pixels, used by Disposer. The options block is 74 high because it holds a 20-pixel
// label line and three boxes set 18 apart: the third box starts 54 below the label's top and is 20
// high, and 54 + 20 = 74. Changing the box height or adding a box means changing this total too,
// or the planning will overlap the boxes.
constexpr int pjHauteurTitre = 26, pjHauteurSemaines = 40, pjHauteurCase = 20, pjHauteurOptions = 74;

// The current window: the print's model while it is shown.
TFicheZOKPermanenceJournaliere* pjCourante = nullptr;

}  // namespace

TEtatPermanenceJournaliere& EtatPermanenceJournaliere() {
  // A function-local static: built at the first call and kept until the program ends, so a window
  // that is closed and created again finds the previous choices.
  static TEtatPermanenceJournaliere etat;
  return etat;
}

// ---- The planning

TGrillePlanningPermanence::TGrillePlanningPermanence(TNetBase* base, const TInfosAffichagePemanenceJournaliere& infos,
                                                     QWidget* parent)
    : QWidget(parent), Base(base), Infos(infos) {
  // Infos is held by reference, not copied. The model must therefore outlive this widget, and a
  // paint shows whatever the model last calculated. Afficher replaces the widget after each
  // calculation, so the number of rows and the painting agree.
  setObjectName("GrillePlanning");
}

// Columns share what the row titles leave, less a 4-pixel margin. With a width of 954, titles of
// 150 and 10 steps, that is (954 - 150 - 4) / 10 = 80. The floor of 16 keeps a column usable in a
// narrow window, at the price of the last columns running past the right edge. The minimum of one
// step avoids a division by zero.
int TGrillePlanningPermanence::LargeurColonne() const {
  const std::uint32_t pas = std::max<std::uint32_t>(1, GrilleDeBase(Base).PasParJour);
  return std::max(16, (width() - LargeurTitres - 4) / static_cast<int>(pas));
}

// Steps count from 0 but rows from 1, hence the subtraction. With columns 80 wide and titles of
// 150, step 3 of row 2 starts at x = 150 + 240 = 390 and y = 26 + 22 = 48. The painting takes its
// positions from here, so lines, boxes and totals stay aligned.
QRect TGrillePlanningPermanence::Case(std::uint32_t pas, std::uint32_t rang) const {
  const int l = LargeurColonne();
  return {LargeurTitres + static_cast<int>(pas) * l, HauteurTitres + (static_cast<int>(rang) - 1) * HauteurLigne, l,
          HauteurLigne};
}

// The painting order matters. Grid lines come first, then the cell backgrounds one pixel inside
// them, then the boxes over the backgrounds, then the totals, and last the mid-day lines, which
// would otherwise be partly covered by the fills.
void TGrillePlanningPermanence::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  const TGrilleSemaine grille = GrilleDeBase(Base);
  const std::uint32_t pasParJour = grille.PasParJour;
  const std::uint32_t lignes = Infos.NombreLignes();
  const QFont normale = font();
  QFont gras = normale;
  gras.setBold(true);
  // Column titles: the start time of the steps whose time carries the first indicator, centred
  // on the step's left boundary; the end time of the last step at the right edge.
  p.setPen(Qt::black);
  TContexteApplication* contexte = Base != nullptr ? Base->Contexte() : nullptr;
  const TypeInfosBase* infos = contexte != nullptr ? InfosBases(*contexte, Base->GetNumero()) : nullptr;
  // The test on the number of steps protects the expressions in pasParJour - 1 below: the count is
  // unsigned, so 0 - 1 would wrap to a huge step number. The grid lines have the same guard.
  if (infos != nullptr && pasParJour > 0) {
    // A title wider than its column spreads evenly over its neighbours.
    const auto rectangle = [&](std::uint32_t s, const QString& t, bool surLaLimite) {
      const QRect c = Case(s, 1);
      const TRectangleTitreColonne r =
          RectangleTitreColonne(c.left(), c.width(), p.fontMetrics().horizontalAdvance(t), surLaLimite);
      return QRect(r.Gauche, 0, r.Largeur, HauteurTitres);
    };
    for (std::uint32_t s = 0; s < pasParJour; ++s) {
      if (!IndicateurHeurePlace(*infos, 0, s, 0)) continue;
      const QString t = QString::fromStdString(TexteHeurePlace(*contexte, Base->GetNumero(), 0, s));
      if (t.isEmpty()) continue;
      // The first title has no column on its left to spread over, so it is placed within its own
      // column and aligned left instead of being centred on a boundary.
      p.drawText(rectangle(s, t, s != 0), (s == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter, t);
    }
    // The closing time is drawn whatever the step's indicator says, so the end of the day can be
    // read even when the last step carries no title of its own.
    const QString fin = QString::fromStdString(TexteHeurePlace(*contexte, Base->GetNumero(), 1, pasParJour - 1));
    p.drawText(rectangle(pasParJour - 1, fin, false), Qt::AlignRight | Qt::AlignVCenter, fin);
  }
  // The skin's colour set: its first colour behind the row titles, its sixth in the total cells.
  const IApplicationKit* kit = ContexteKit() != nullptr ? EtatAffichages().Application : nullptr;
  const TBVbsSkinData* skin = kit != nullptr ? kit->SkinPrincipale() : nullptr;
  // Without a kit, a skin or a filled colour set, jeu stays empty and the two fixed colours below
  // are used, so the planning can be painted outside the full interface.
  const TJeuxCouleurs jeu = skin != nullptr ? skin->SkinJeuxCouleurs() : TJeuxCouleurs{};
  const QColor fondTitres = jeu.EstVide() ? QColor(0xE8, 0xEE, 0xF4) : VersQColor(jeu.Light);
  const QColor fondTotal = jeu.EstVide() ? QColor(0x40, 0x60, 0x90) : VersQColor(jeu.Foncee);
  // The grid lines: the rows' edges, and between two steps the line of the step's place in
  // its hour (full on the hour, dashed on the half hour, dotted otherwise).
  const QColor gris(128, 128, 128);
  p.setPen(gris);
  if (pasParJour > 0) {
    const int gauche = Case(0, 1).left(), droite = Case(pasParJour - 1, 1).right();
    // The loop goes one past the last row to include the total row. Top and bottom are both drawn:
    // QRect's bottom is its last inner pixel, so row 1 ends at y = 47 and row 2 starts at 48,
    // giving a border two pixels thick between rows. The vertical lines below work the same way.
    for (std::uint32_t r = 1; r <= lignes + 1; ++r) {
      p.drawLine(gauche, Case(0, r).top(), droite, Case(0, r).top());
      p.drawLine(gauche, Case(0, r).bottom(), droite, Case(0, r).bottom());
    }
    const int haut = Case(0, 1).top(), basGrille = Case(0, lignes + 1).bottom();
    const int pasParHeure = static_cast<int>(std::max<std::uint32_t>(1, grille.PasParHeure));
    // The bound is inclusive so that the right edge of the last step is drawn too. At that final
    // value there is no step to the right, which is why the left-edge line has its own test.
    for (std::uint32_t s = 0; s <= pasParJour; ++s) {
      const TTraitPas trait = TraitPas(static_cast<int>(s), pasParHeure, 0);
      QPen stylo(gris);
      stylo.setStyle(trait == TTraitPas::Plein ? Qt::SolidLine : trait == TTraitPas::Demi ? Qt::DashLine : Qt::DotLine);
      p.setPen(stylo);
      // The left edge of step s and the right edge of the step before it.
      if (s < pasParJour) p.drawLine(Case(s, 1).left(), haut, Case(s, 1).left(), basGrille);
      if (s > 0) p.drawLine(Case(s - 1, 1).right(), haut, Case(s - 1, 1).right(), basGrille);
    }
    p.setPen(gris);
  }
  // Row titles and boxes.
  TypeAffichagePermanenceJournaliere ligne;
  // LireLigne fills the row and returns false past the last one, which ends the loop. Its
  // numbering from 1 is the one Case expects, so r serves both without conversion.
  for (std::uint32_t r = 1; Infos.LireLigne(r, ligne); ++r) {
    const QRect titre(0, Case(0, r).top(), LargeurTitres, HauteurLigne);
    p.fillRect(titre, fondTitres);
    QFont f = normale;
    f.setItalic(ligne.Italique());
    p.setFont(f);
    p.setPen(Qt::black);
    // The name stops short of the headcount at the right of the title. With widths of 150 and 30,
    // the name has x from 10 to 117 and the headcount's rectangle starts at 119, so a long name is
    // not written over the number.
    p.drawText(titre.adjusted(10, 0, -LargeurEffectif - 2, 0), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromStdString(ligne.TexteNom()));
    p.drawText(QRect(titre.right() - LargeurEffectif, titre.top(), LargeurEffectif, titre.height()).adjusted(2, 0, -2, 0),
               Qt::AlignCenter, QString::fromStdString(ligne.TexteEffectif()));
    // The frame reaches over the line above (and the frame below) so that the titles' frames
    // meet: one pixel up for the first row, two for the others; its bottom one pixel up.
    p.setPen(QColor(128, 128, 128));
    // (drawRect's outline runs one pixel past the rectangle's right and bottom.)
    p.drawRect(QRect(QPoint(0, titre.top() - (r == 1 ? 1 : 2)), QPoint(titre.right() - 1, titre.bottom() - 2)));
    // The cells' backgrounds: the resource's availability over the week, then the hatching of
    // the half-days not worked (its lines running on from cell to cell).
    for (std::uint32_t s = 0; s < pasParJour; ++s) {
      // The place is an index in the whole week, not in the day: with 10 steps a day, step 3 of
      // day 2 is place 23. Both the availability lookup and the worked half-day test take this
      // weekly index.
      const std::uint32_t place = static_cast<std::uint32_t>(Infos.GetJour()) * pasParJour + s;
      const QRect c = Case(s, r).adjusted(1, 1, -1, -1);
      if (contexte != nullptr) {
        const std::uint32_t bits = DisponibilitesAPlaceSurDomaine(
            Base, ligne.Genre, ligne.Ressource, place,
            TypeDomaineHebdomadaire::Intervalle(Infos.GetSemaine(), Infos.GetSemaine()));
        // With no bit set the cell stays white. The two named values are compared for equality, so
        // a combination of bits, or another bit, takes the dark green. The hatching comes after
        // this fill so that its lines remain visible on the colour.
        if (bits != 0)
          p.fillRect(c, VersQColor(bits == BitGrille30   ? CouleurTypeDispoBrun(*contexte)
                                   : bits == BitGrille29 ? CouleurTypeDispoOrange(*contexte)
                                                         : CouleurTypeDispoVertFonce(*contexte)));
      }
      // Phased by the cell's row and column so that the lines run on from cell to cell.
      if (!PlaceDansDemiJourneeOuvree(place, grille))
        HachurerBandes3(p, DepuisQRect(c), 12, (12 - HauteurLigne % 12) % 12, (12 - LargeurColonne() % 12) % 12, 0,
                        static_cast<int>(r), static_cast<int>(s), CouleurNoire, clNone, clNone);
    }
    for (std::uint32_t s = 0; s < pasParJour; ++s) {
      // A box covers a whole range of steps and is drawn once, from the range's first step. For a
      // range from 3 to 5, step 3 passes, while steps 4 and 5 give 3 as their start and are
      // skipped. Without this test the box would be painted again over its own text.
      if (!ligne.ContientPas(s) || ligne.DebutPlage(s) != static_cast<std::int32_t>(s)) continue;
      // The end of the range is inclusive: the box unites the first and last cells, and for a
      // range of one step both are the same cell.
      const auto fin = static_cast<std::uint32_t>(ligne.FinPlage(s));
      QRect boite = Case(s, r).united(Case(fin, r));
      const bool partie = ligne.Genre == GenrePartieDeClasse;
      // A class part's box is inset 5 pixels in all and a class's 2, so in a row 22 high they are
      // 12 and 18 high. The smaller box, with its italic number, tells a part from a class.
      if (partie) boite.adjust(3, 3, -3, -3);
      boite.adjust(2, 2, -2, -2);
      // Grey marks a class range whose first step is not certain; a part's box is white whatever
      // its certainty. The colour and the number both come from step s and stand for the whole
      // range.
      p.fillRect(boite, partie || ligne.EstCertain(s) ? QColor(Qt::white) : QColor(0xC0, 0xC0, 0xC0));
      p.setPen(Qt::black);
      p.drawRect(boite.adjusted(0, 0, -1, -1));
      QFont g = gras;
      g.setItalic(partie);
      p.setFont(g);
      p.drawText(boite, Qt::AlignCenter, QString::fromStdString(ligne.TexteEffectifPas(s)));
    }
  }
  // The total row.
  const QRect titreTotal(0, Case(0, lignes + 1).top(), LargeurTitres, HauteurLigne);
  p.fillRect(titreTotal, fondTitres);
  p.setFont(gras);
  p.setPen(Qt::black);
  p.drawText(titreTotal.adjusted(0, 0, -10, 0), Qt::AlignRight | Qt::AlignVCenter, pjTexte(RS_EffectifTotal));
  // The totals sit in the row after the last class, the same extra row the grid lines were drawn
  // for. The text comes from the model and nothing is added up here.
  for (std::uint32_t s = 0; s < pasParJour; ++s) {
    const QRect c = Case(s, lignes + 1);
    p.fillRect(c.adjusted(1, 1, -1, -1), fondTotal);
    p.setPen(Qt::white);
    p.drawText(c, Qt::AlignCenter, QString::fromStdString(Infos.TexteTotal(s)));
  }
  // The mid-day break: a lime line left of the end-of-morning step, and right of the step
  // before the afternoon when the break is not empty.
  QPen lime(QColor(0, 255, 0));
  lime.setWidth(2);
  p.setPen(lime);
  const int bas = Case(0, lignes + 1).bottom();
  // A morning that ends at the last step has no column after it, so no line is drawn. With a
  // morning ending at step 4 and an afternoon starting at step 6, the two lines enclose steps 4
  // and 5; when both values are equal, the single line here marks the boundary.
  if (grille.FinMatin < pasParJour) {
    const int x = Case(grille.FinMatin, 1).left() + 1;
    p.drawLine(x, HauteurTitres, x, bas);
  }
  if (grille.DebutApresMidi != grille.FinMatin && grille.DebutApresMidi > 0 && grille.DebutApresMidi <= pasParJour) {
    const int x = Case(grille.DebutApresMidi - 1, 1).right() - 1;
    p.drawLine(x, HauteurTitres, x, bas);
  }
}

// ---- The window

TFicheZOKPermanenceJournaliere::TFicheZOKPermanenceJournaliere(TNetBase* base, QWidget* parent)
    : TFormAffichageZOK(parent), Base(base), Modele(std::make_unique<TInfosAffichagePemanenceJournaliere>(base)) {
  setObjectName("FicheZOKPermanenceJournaliere");
  PanelPlanningPermanence = new TZoKPanel(this);
  PanelPlanningPermanence->setObjectName("PanelPlanningPermanence");
  PanelPlanningPermanence->SetBevelOuter(bvNone);
  // The layout follows the panel's size, not the window's: a resize of the panel runs the whole of
  // Disposer again, including the title bar and the planning.
  PanelPlanningPermanence->OnPostResize = [this] { Disposer(); };

  // The title bar: the display's title, its configuration button choosing the classes counted,
  // and inside it the day and the date shown.
  PanelTitre = new TBVPanelTitre(PanelPlanningPermanence);
  PanelTitre->setObjectName("PanelTitre");
  PanelTitre->SetBoutonConfiguration(true);
  PanelTitre->OnConfigurationClick = [this] {
    // The dialog works on a local variable, so the shared choice changes only through
    // ChoisirClasses, and only for the answer 6. Any other answer leaves the state and the display
    // as they were.
    bool extraites = EtatPermanenceJournaliere().ClassesExtraites;
    const int r = ConfirmationTitreAvecCheckBox(pjTexte(RS_ChoixDesClasse), pjTexte(RS_ChoixDesClasse),
                                                pjTexte(RS_ComptabiliserExtraites), true, extraites);
    ChoisirClasses(r == 6, extraites);
  };
  ListeJoursPlanning = new TBVbsSkinComboBox(PanelTitre);
  ListeJoursPlanning->setObjectName("ListeJoursPlanning");
  const TGrilleSemaine grille = GrilleDeBase(base);
  TEtatPermanenceJournaliere& etat = EtatPermanenceJournaliere();
  // The list holds the days worked, so its index is a rank among them and not a day number. If the
  // days worked were 0, 1, 3 and 4, index 2 would stand for day 3; JourOuvreNumero makes that
  // conversion here and again for the title's date.
  const std::uint32_t ouverts = NombreJoursOuvres(grille, 7);
  for (std::uint32_t d = 0; d < ouverts; ++d)
    ListeJoursPlanning->addItem(QString::fromStdString(
        base->Contexte() != nullptr ? TJoursOuvres::NomJour(*base->Contexte(), JourOuvreNumero(grille, d), false)
                                    : std::string()));
  // The day kept from an earlier visit may no longer exist if fewer days are worked now, so an
  // index out of range falls back to the first day. This and the selection below come before the
  // connection, so filling the list does not start a calculation.
  if (etat.Jour < 0 || etat.Jour >= static_cast<std::int32_t>(ouverts)) etat.Jour = 0;
  ListeJoursPlanning->setCurrentIndex(etat.Jour);
  QObject::connect(ListeJoursPlanning, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (!Remplissage && i >= 0) ChoisirJour(i);
  });
  LabelTitre = new TBVLabel(PanelTitre);
  LabelTitre->setObjectName("LabelTitre");

  ChoixSemaine = new TObjetDomaine(PanelPlanningPermanence);
  ChoixSemaine->setObjectName("ChoixSemaine");
  ChoixSemaine->SetOptionDomaine(OdSansBouton);
  ChoixSemaine->SetNombreDomaines(1);
  ChoixSemaine->SetCellHint(true);
  ChoixSemaine->SetAvecCouleursParametrables(true);
  // The weeks in their fortnight's colour; an inert week grey outside the selectable weeks.
  ChoixSemaine->SurCouleurCelluleActive = [q = QuinzainesDeBase(base)](QWidget*, int semaine) {
    return static_cast<TColor>(CouleurSemaine(q, semaine));
  };
  ChoixSemaine->SurCouleurCelluleInerte = [this, q = QuinzainesDeBase(base)](QWidget*, int semaine) {
    const TCustomDomaine* d = ChoixSemaine->GetDomaine(1);
    return static_cast<TColor>(
        CouleurSemaineInerteChoix(q, d != nullptr ? d->DomaineActif() : TypeDomaineHebdomadaire::AnneeEntiere(), semaine));
  };
  // A week's hint: the date of its first day.
  ChoixSemaine->SurAccederInfoFantome = [this](QWidget*, int semaine) {
    // Weeks are numbered from 1 while the date function is given an offset, so week 1 passes 0.
    // The start of the year is read when the hint is asked for, so it follows a change of the
    // year's dates.
    return QString::fromStdString(TMethodesCalendrier::DebutSemaineEnTexte(semaine - 1, GrilleDeBase(Base).DebutAnnee));
  };
  if (TCustomDomaine* d = ChoixSemaine->GetDomaine(1)) {
    d->SetLibelle(pjTexte(RS_Semaine));
    d->SetCouleurSelection(0xC08040);
    d->SetCouleurNonSelection(0xFFFFFF);
    d->SetDomaineActif(SemainesChoisissablesAbsences(base));
  }
  // Called before the modification handler is set, so placing the selection here cannot trigger a
  // display. If no week has been kept yet, this sets the chooser's dates and selects nothing.
  MontrerSemaine();
  ChoixSemaine->SurPostModificationDomaine = [this](QWidget*, int) {
    // Remplissage is true while MontrerSemaine sets the selection itself; without this test, that
    // would come back here as a choice made by the user and calculate again. An empty selection
    // gives no week from 1 up and is ignored, leaving the kept week in place.
    if (Remplissage) return;
    TCustomDomaine* d = ChoixSemaine->GetDomaine(1);
    if (d == nullptr) return;
    const std::int32_t w = TMethodesDomaine::PremiereSemaine(d->DomaineSelection());
    if (w >= 1) ChoisirSemaine(w);
  };

  const auto libelle = [this](const char* nom, const TChaineDeRessource& rs) {
    auto* l = new TBVLabel(PanelPlanningPermanence);
    l->setObjectName(nom);
    l->SetCaption(pjTexte(rs));
    return l;
  };
  LabelMotif = libelle("LabelMotif", RS_PlagesDecomptees);
  LabelPlages = libelle("LabelPlages", RS_PlagesHoraires);
  const auto cases = [this](const char* nom, const TChaineDeRessource* rs) {
    auto* c = new TBVSkinCheckBox(PanelPlanningPermanence);
    c->setObjectName(nom);
    if (rs != nullptr) c->SetCaption(pjTexte(*rs));
    // The guard matters while Entrer restores the boxes one by one. An Afficher started after the
    // first box would read the others still unrestored and write that partial set over the kept
    // choices.
    c->OnClick = [this](QWidget*) {
      if (!Remplissage) Afficher();
    };
    return c;
  };
  CBCoursNonRemplaces = cases("CBCoursNonRemplaces", &RS_NonRemplacees);
  CBCoursPermanence = cases("CBCoursPermanence", &RS_NoteesPermanence);
  CBPlacesSansCours = cases("CBPlacesSansCours", &RS_SansCours);
  CBPlageDebutFin = cases("CBPlageDebutFin", &RS_DebutEtfin);
  CBPlageIndispo = cases("CBPlageIndispo", &RS_Indispo);
  // Created without a caption because the text depends on the base's half-board setting;
  // Actualiser chooses it, and does so again at each refresh.
  CBPlageDemiPension = cases("CBPlageDemiPension", nullptr);
  LabelAucunEtFerie = new TBVLabel(PanelPlanningPermanence);
  LabelAucunEtFerie->setObjectName("LabelAucunEtFerie");
  LabelAucunEtFerie->setAlignment(Qt::AlignCenter);
  (void)RS_CriteresDeRecherche;
  // The window built last becomes the one the print reads. The destructor clears this pointer only
  // if it still designates the window being destroyed, so closing an older window does not
  // unregister a newer one.
  pjCourante = this;
}

TFicheZOKPermanenceJournaliere::~TFicheZOKPermanenceJournaliere() {
  if (pjCourante == this) pjCourante = nullptr;
}

QWidget* TFicheZOKPermanenceJournaliere::ControlePrincipal() { return PanelPlanningPermanence; }

void TFicheZOKPermanenceJournaliere::Entrer() {
  QString titre;
  Titre({}, 0, {}, titre);
  PanelTitre->SetCaption(titre);
  // Skinned, the week chooser's months take the third colour of the skin's colour set.
  if (const IApplicationKit* kit = ContexteKit() != nullptr ? EtatAffichages().Application : nullptr)
    if (const TBVbsSkinData* skin = kit->SkinPrincipale(); skin != nullptr && !skin->SkinJeuxCouleurs().EstVide())
      ChoixSemaine->SetCouleurFondMois(skin->SkinJeuxCouleurs().Claire);
  QFont nombres = ChoixSemaine->FontNombres();
  nombres.setPointSize(8);
  nombres.setBold(true);
  ChoixSemaine->SetFontNombres(nombres);
  // The bar is laid out after its caption is set, and the day and date after the bar, because
  // their positions start from the width of the title.
  PanelTitre->Disposer();
  DisposerTitre();
  TEtatPermanenceJournaliere& etat = EtatPermanenceJournaliere();
  InitialiserSemaine();
  // In the state 0 means nothing chosen yet, and both groups then start from 7, the three low
  // bits. As a consequence, a group left with its three boxes unticked is not remembered as empty:
  // the next entry starts it from 7 again.
  if (etat.Plages == 0) etat.Plages = 7;
  if (etat.Motifs == 0) etat.Motifs = 7;
  {
    // Both groups are restored before the refresh below, since Afficher reads the boxes, and not
    // the state, to decide what is counted.
    Remplissage = true;
    CocherPlages(etat.Plages);
    CocherMotifs(etat.Motifs);
    Remplissage = false;
  }
  Actualiser(0);
}

// The call inside is qualified with the namespace because the free function shares this method's
// name; unqualified, the name would find the member, which takes no arguments.
void TFicheZOKPermanenceJournaliere::InitialiserSemaine() {
  TEtatPermanenceJournaliere& etat = EtatPermanenceJournaliere();
  // The week kept (unset: today's by the program's clock), bounded to the weeks the absence
  // displays show, which lie within the year.
  etat.Semaine = ::brevanor::InitialiserSemaine(Base, etat.Semaine);
}

// The week is brought within the new dates first, because MontrerSemaine selects the week it finds
// in the state.
void TFicheZOKPermanenceJournaliere::DatesAnneeModifiees() {
  InitialiserSemaine();
  MontrerSemaine();
}

// Only the boxes need saving here: the day, the week and the choice of classes are written to the
// state as soon as they are chosen.
void TFicheZOKPermanenceJournaliere::Sortir() {
  TEtatPermanenceJournaliere& etat = EtatPermanenceJournaliere();
  etat.Motifs = MotifsCoches();
  etat.Plages = PlagesCochees();
}

// The option is not used: a refresh always redoes the whole display. The caption of the last box
// and the chooser's span are renewed as well, because they depend on the base's settings and
// dates.
void TFicheZOKPermanenceJournaliere::Actualiser(std::uint8_t) {
  Afficher();
  const TypeInfosBase* infos = Base != nullptr && Base->Contexte() != nullptr
                                   ? InfosBases(*Base->Contexte(), Base->GetNumero())
                                   : nullptr;
  CBPlageDemiPension->SetCaption(pjTexte(infos != nullptr && DemiPensionActive(infos->DemiPension) ? RS_DemiPension
                                                                                                  : RS_MiJournee));
  MontrerSemaine();
}

// The exact inverse of CocherMotifs, using the same three constants, so a set of motives survives
// being saved and restored. A new motive must be added to both methods. PlagesCochees and
// CocherPlages form a pair in the same way.
std::uint8_t TFicheZOKPermanenceJournaliere::MotifsCoches() const {
  return static_cast<std::uint8_t>((CBCoursNonRemplaces->Checked() ? MotifCoursNonRemplaces : 0) |
                                   (CBCoursPermanence->Checked() ? MotifCoursPermanence : 0) |
                                   (CBPlacesSansCours->Checked() ? MotifPlacesSansCours : 0));
}

std::uint8_t TFicheZOKPermanenceJournaliere::PlagesCochees() const {
  return static_cast<std::uint8_t>((CBPlageDebutFin->Checked() ? PlageDebutFin : 0) |
                                   (CBPlageIndispo->Checked() ? PlageIndisponible : 0) |
                                   (CBPlageDemiPension->Checked() ? PlageDemiPension : 0));
}

void TFicheZOKPermanenceJournaliere::CocherMotifs(std::uint8_t bits) {
  CBCoursNonRemplaces->SetCoche((bits & MotifCoursNonRemplaces) != 0);
  CBCoursPermanence->SetCoche((bits & MotifCoursPermanence) != 0);
  CBPlacesSansCours->SetCoche((bits & MotifPlacesSansCours) != 0);
}

void TFicheZOKPermanenceJournaliere::CocherPlages(std::uint8_t bits) {
  CBPlageDebutFin->SetCoche((bits & PlageDebutFin) != 0);
  CBPlageIndispo->SetCoche((bits & PlageIndisponible) != 0);
  CBPlageDemiPension->SetCoche((bits & PlageDemiPension) != 0);
}

void TFicheZOKPermanenceJournaliere::ChoisirJour(std::int32_t jour) {
  EtatPermanenceJournaliere().Jour = jour;
  // When the user picks a day the list already has this index and nothing is done. When the day is
  // set by code, the list is moved with its signals blocked; otherwise its change signal would
  // call this method again and calculate twice.
  if (ListeJoursPlanning->currentIndex() != jour) {
    const QSignalBlocker bloque(ListeJoursPlanning);
    ListeJoursPlanning->setCurrentIndex(jour);
  }
  Afficher();
}

void TFicheZOKPermanenceJournaliere::ChoisirSemaine(std::int32_t semaine) {
  EtatPermanenceJournaliere().Semaine = semaine;
  MontrerSemaine();
  Afficher();
}

void TFicheZOKPermanenceJournaliere::MontrerSemaine() {
  // The chooser spans the school year as it now stands.
  const TGrilleSemaine grille = GrilleDeBase(Base);
  // The chooser's span is set before the early returns below, so it follows the school year even
  // when the selection itself has nothing to change.
  ChoixSemaine->SetPremierJour(QString::fromStdString(platform::FormaterDate("dd/mm/yyyy", grille.DebutAnnee)));
  ChoixSemaine->SetDernierJour(QString::fromStdString(platform::FormaterDate("dd/mm/yyyy", grille.FinAnnee)));
  TCustomDomaine* d = ChoixSemaine->GetDomaine(1);
  if (d == nullptr) return;
  const std::int32_t w = EtatPermanenceJournaliere().Semaine;
  // Stops when no week is kept or when it is already the sole one selected. If the user's
  // selection covered weeks 5 to 7, ChoisirSemaine would receive 5, and the comparison with the
  // interval 5 to 5 would fail, so the selection is cut back to that single week.
  if (w < 1 || d->DomaineSelection() == TypeDomaineHebdomadaire::Intervalle(w, w)) return;
  Remplissage = true;
  d->SetDomaineSelection(TypeDomaineHebdomadaire::Intervalle(w, w));
  Remplissage = false;
  ChoixSemaine->update();
}

void TFicheZOKPermanenceJournaliere::ChoisirClasses(bool valide, bool extraites) {
  if (!valide) return;
  EtatPermanenceJournaliere().ClassesExtraites = extraites;
  Afficher();
}

// The model is calculated before the title, which tests its number of rows to choose the message.
// The layout comes last because the planning has just been created and has no geometry yet.
void TFicheZOKPermanenceJournaliere::Afficher() {
  TEtatPermanenceJournaliere& etat = EtatPermanenceJournaliere();
  etat.Motifs = MotifsCoches();
  etat.Plages = PlagesCochees();
  Modele->Calculer(etat.Semaine, etat.Jour, etat.Motifs, etat.Plages, etat.ClassesExtraites, ContexteKit() != nullptr);
  AfficherTitre();
  // The old planning is deleted at once and the pointer cleared, since Disposer tests it to know
  // whether there is a planning to place. A child added to a panel already visible stays hidden in
  // Qt until it is shown, hence the explicit show.
  delete GrillePlanning;
  GrillePlanning = nullptr;
  if (Modele->NombreLignes() > 0) {
    GrillePlanning = new TGrillePlanningPermanence(Base, *Modele, PanelPlanningPermanence);
    GrillePlanning->show();
  }
  Disposer();
}

void TFicheZOKPermanenceJournaliere::AfficherTitre() {
  const TEtatPermanenceJournaliere& etat = EtatPermanenceJournaliere();
  const TGrilleSemaine grille = GrilleDeBase(Base);
  // Dates are counted in days. Week 3 with a worked day numbered 1 gives the start of the year
  // plus 14 + 1 = 15 days. The day is held at 0 or more before the cast, as a negative value would
  // become a huge unsigned rank.
  const double date = grille.DebutAnnee + 7.0 * (etat.Semaine - 1) +
                      JourOuvreNumero(grille, static_cast<std::uint32_t>(std::max(0, etat.Jour)));
  QString titre = QString::fromStdString(platform::FormaterDate("dd mmmm yyyy", date));
  if (etat.ClassesExtraites) titre += " " + pjTexte(RS_UniquementExtraites);
  LabelTitre->SetCaption(titre);
  // The holiday test comes first, so on a holiday without rows the message gives the reason and
  // not just the absence of study hall.
  if (EstJourFerie(Base, date)) {
    LabelAucunEtFerie->SetCaption(pjTexte(RS_JourFerie));
    LabelAucunEtFerie->show();
  } else if (Modele->NombreLignes() == 0) {
    LabelAucunEtFerie->SetCaption(pjTexte(RS_AucunePermamence));
    LabelAucunEtFerie->show();
  } else {
    LabelAucunEtFerie->hide();
  }
}

// The blocks are stacked from the top, y being the top of the next one: the chooser at 26 + 3 =
// 29, the options at 29 + 40 + 3 = 72, the planning at 72 + 74 + 3 = 149. The planning takes the
// remaining height, never less than 0.
void TFicheZOKPermanenceJournaliere::Disposer() {
  const int l = PanelPlanningPermanence->width(), h = PanelPlanningPermanence->height();
  PanelTitre->setGeometry(0, 0, l, pjHauteurTitre);
  PanelTitre->Disposer();
  DisposerTitre();
  int y = pjHauteurTitre + 3;
  ChoixSemaine->setGeometry(0, y, l, pjHauteurSemaines);
  y += pjHauteurSemaines + 3;
  // The motives take the left half and the time ranges the right half. Below a width of 240 the
  // columns stay at 120 each, and the right one runs past the edge of the panel.
  const int colonne = std::max(120, l / 2);
  LabelMotif->setGeometry(6, y, colonne - 12, pjHauteurCase);
  LabelPlages->setGeometry(colonne + 6, y, colonne - 12, pjHauteurCase);
  int i = 1;
  for (TBVSkinCheckBox* c : {CBCoursNonRemplaces, CBCoursPermanence, CBPlacesSansCours})
    c->setGeometry(12, y + i++ * (pjHauteurCase - 2), colonne - 18, pjHauteurCase);
  i = 1;
  for (TBVSkinCheckBox* c : {CBPlageDebutFin, CBPlageIndispo, CBPlageDemiPension})
    c->setGeometry(colonne + 12, y + i++ * (pjHauteurCase - 2), colonne - 18, pjHauteurCase);
  y += pjHauteurOptions + 3;
  const int reste = std::max(0, h - y);
  // The sizes of the window's size class.
  const IApplicationKit* kit = ContexteKit() != nullptr ? EtatAffichages().Application : nullptr;
  const TDispositionPlanningPermanence d =
      DispositionPlanningPermanence(Disposition.NiveauLargeur, kit != nullptr && kit->GrandesPolices());
  QFont mois = ChoixSemaine->FontInfosMois();
  mois.setPointSize(d.PoliceMois);
  ChoixSemaine->SetFontInfosMois(mois);
  QFont message = LabelAucunEtFerie->font();
  message.setPointSize(d.PoliceMessage);
  LabelAucunEtFerie->setFont(message);
  LabelAucunEtFerie->setGeometry(d.LargeurTitres, y + reste / 2 - 20, std::max(0, l - d.LargeurTitres - 4), 24);
  // The planning reads these two widths while painting and derives its columns from the first, so
  // they are set along with its geometry. There is no planning when the day has no rows.
  if (GrillePlanning != nullptr) {
    GrillePlanning->LargeurTitres = d.LargeurTitres;
    GrillePlanning->LargeurEffectif = d.LargeurEffectif;
    GrillePlanning->setGeometry(0, y, l, reste);
  }
}

void TFicheZOKPermanenceJournaliere::DisposerTitre() {
  // The day right of the bar's title, the date 4 pixels right of the day, both centred
  // vertically and clear of the bar's buttons.
  const int h = PanelTitre->height();
  const int gauche = PanelTitre->LargeurTitre() + 4;
  ListeJoursPlanning->setGeometry(gauche, (h - 22) / 2, 110, 22);
  // QRect's right is the last inner pixel, so 1 is added to reach the first free one before the
  // gap of 4. For a list placed at 204 and 110 wide, right is 313 and the date starts at 318.
  const int debut = ListeJoursPlanning->geometry().right() + 1 + 4;
  // When no button position above 0 is given, the date may extend to the end of the bar. The width
  // below is held at 0 or more for a bar too narrow to show it.
  const int boutons = PanelTitre->DebutBoutons() > 0 ? PanelTitre->DebutBoutons() : PanelTitre->width();
  LabelTitre->setGeometry(debut, (h - 22) / 2, std::max(0, boutons - debut - 4), 22);
}

// The print receives an object of its own, built from the base and owned by the caller. It is
// separate from the window's model, so calculating it does not disturb the planning shown; the
// print reads the selection through Semaine, Criteres and Plages.
std::unique_ptr<IInfosPermanenceJournaliere> TFicheZOKPermanenceJournaliere::CreerJour() const {
  return CreerJourPermanenceJournaliere(Base);
}

const IAffichagePermanenceJournaliere* AffichagePermanenceJournaliereCourant() { return pjCourante; }

void InstallerFichePermanenceJournaliere(std::function<TNetBase*()> base) {
  if (!base)
    base = BasePrincipaleProgramme;
  InstallerSourceAffichagePermanenceJournaliere(&AffichagePermanenceJournaliereCourant);
  EnregistrerClasseFiche(ClasseFichePermanenceJournaliere, [base = std::move(base)]() -> QWidget* {
    // The base is asked for each time a window is created, not at installation, so the window uses
    // the base current at that moment. Without a base the factory returns null and no window is
    // built.
    TNetBase* b = base ? base() : nullptr;
    return b != nullptr ? new TFicheZOKPermanenceJournaliere(b) : nullptr;
  });
}

// Undoes both registrations made at installation: no new window can be created through this class
// name, and the print's source is replaced by an empty one.
void RetirerFichePermanenceJournaliere() {
  RetirerClasseFiche(ClasseFichePermanenceJournaliere);
  InstallerSourceAffichagePermanenceJournaliere({});
}

}  // namespace brevanor
