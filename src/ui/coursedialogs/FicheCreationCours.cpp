/*
 * Builds and runs the window that creates courses or merges existing ones, and carries the result
 * to the timetable displays. The dialog's widgets write into one shared model, Etat, which holds
 * the course sheet, the half-step places of the week, the chosen periods, the brush stroke and the
 * options. Changes to the resources refresh the synthesis, the lists, the grid and the validation
 * button in a fixed order. On validation the model becomes a request, which CreerOuFusionnerCours
 * carries out through the course services. A caller creates the dialog, fills it in from a
 * selection or from the courses to merge, then executes it.
 */
#include "ui/coursedialogs/FicheCreationCours.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QShowEvent>
#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <utility>

#include "engine/models/SourcesModelesBase.h"
#include "kernel/Traduire.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Cours.h"
#include "model/courses/Professeurs.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Matieres.h"
#include "model/reference/Ponderations.h"
#include "model/reference/Sites.h"
#include "model/reference/TypesDispo.h"
#include "model/reference/year/DomainesAnnee.h"
#include "model/reference/year/Periodes.h"
#include "model/settings/DemiPensionAcces.h"
#include "model/settings/Reglages.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/precisions/SaisiePrecision.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/NetBase.h"
#include "netbase/Publieur.h"
#include "ui/coursedialogs/ChoixListesFicheDialogue.h"
#include "ui/coursedialogs/PanneauAidePlacement.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/coursedialogs/models/FicheCours.h"
#include "ui/coursedialogs/ListesFicheCours.h"
#include "ui/coursedialogs/models/ListesFicheCours.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/CommandesExtractionCours.h"
#include "ui/grid/CreationCoursGrille.h"
#include "ui/grid/PreparationGrille.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/DureesKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/lists/TitreListe.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/grid/GrilleSkin.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/MultiListes.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/resources/courses/CreationCours.h"

namespace brevanor {

namespace {

// With periods the window is 184 + 250 + 470 + 16 = 920 pixels wide, without them 736; its height
// is 100 + 300 + 40 + 40 = 480 in both cases.
constexpr int creationLargeurGauche = 180, creationLargeurMilieu = 250, creationLargeurDroite = 470;
constexpr int creationHauteurHaut = 100, creationHauteurListes = 300, creationHauteurLigne = 18;
constexpr int creationHauteurBas = 40, creationLargeurBouton = 90, creationHauteurBouton = 25;

QString creationTexte(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

// An item of the frequency list: "H" and "Q" as one text; "Q1" and "Q2" with the name
// underlined in a first column of 20 pixels, then the rest.
void creationDessinerFrequence(QPainter& p, const QRect& r, const TItemFrequenceCreation& item) {
  const QString nom = QString::fromLatin1(item.Nom);
  const QString suite = " - " + creationTexte("FicCreatCoursAPlacerEnSemaine") + " " + nom;
  const int marge = 2;
  QRect zone = r.adjusted(marge, 0, 0, 0);
  if (item.Frequence == 0 || item.Frequence == 1) {
    QFont souligne = p.font();
    // The plain font is kept aside and put back before the rest of the text is drawn, so that the
    // underline stops at the name and does not leak into the caller's painter.
    souligne.setUnderline(true);
    const QFont avant = p.font();
    p.setFont(souligne);
    p.drawText(QRect(zone.left(), zone.top(), 20, zone.height()), Qt::AlignLeft | Qt::AlignVCenter, nom);
    p.setFont(avant);
    zone.setLeft(zone.left() + 20);
    p.drawText(zone, Qt::AlignLeft | Qt::AlignVCenter, suite);
  } else {
    p.drawText(zone, Qt::AlignLeft | Qt::AlignVCenter, nom + suite);
  }
}

// The control becomes a Qt child of the parent, which therefore deletes it, and the rectangle is
// in the parent's coordinates. T needs a constructor that takes the parent alone.
template <class T>
T* creationControle(QWidget* parent, const char* nom, QRect zone) {
  auto* c = new T(parent);
  c->setObjectName(nom);
  c->setGeometry(zone);
  return c;
}

// One brush of the availability grid: its code in the model, the object names of its button and
// label, its picture and the translation key of its caption.
struct TPinceauFiche {
  std::uint8_t Pinceau;
  const char* Bouton;
  const char* Label;
  const char* Image;
  const char* Cle;
};
// The rank of a brush here is also its rank in Pinceaux and LabelsPinceaux; ChoisirPinceau finds
// the button to press through it.
constexpr std::array<TPinceauFiche, 3> creationPinceaux{{
    {PinceauCreationIndisponible, "BtnIndisponibilites", "LabelDisponibilites", "PinceauRouge",
     "FicCreatIndisponibilites"},
    {PinceauCreationOptionnelle, "BtnOptionnelles", "LabelOptionnelles", "PinceauOrange",
     "FicCreatIndisponibilitesSouples"},
    {PinceauCreationVoeu, "BtnVoeux", "LabelVoeux", "PinceauVert", "FicCreatVoeux"},
}};

// Title keys in the order of the sheet's list numbers, which count from 0. The multi-list counts
// from 1, so list 2 takes the title at index 1.
constexpr std::array<const char*, NombreListesFicheCours> creationTitres{
    "FicCreatMatieres", "FicCreatProfesseurs", "FicCreatGroupes", "FicCreatClasses", "FicCreatParties",
    "FicCreatSalles"};

TNetBase* creationBase(TContexteDialoguesCours& contexte) { return contexte.Base; }

}  // namespace

// The period list of one calendar: a title row, then its periods with their tick, name and
// colour box; a left click goes to the model.
class TListePeriodesCreationVue : public QWidget {
 public:
  // The periods are held by reference to the dialog's model, so a repaint shows the current
  // selection without any copy to refresh. Liste is the index of the calendar, 0 or 1 in this
  // dialog.
  TListePeriodesCreationVue(QWidget* parent, TPeriodesCreation& periodes, int liste, std::function<void()> apres)
      : QWidget(parent), Periodes(periodes), Liste(liste), Apres(std::move(apres)) {}
  // Rows are 18 pixels high and row 0 is the title: a click at y = 40 gives row 2, which is the
  // second period.
  int Ligne(int y) const { return y / creationHauteurLigne; }

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton) return;
    ProtegerGestionnaire([&] {
      // The row is passed on without a check against the number of periods, so a click in the
      // blank area under the last one also reaches the model, and Apres runs after it too.
      Periodes.Cliquer(Liste, Ligne(static_cast<int>(e->position().y())));
      if (Apres) Apres();
    });
  }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // The views are built before the periods are loaded, and there may be fewer calendars than
    // views; such a view stays plain white.
    if (Liste >= static_cast<int>(Periodes.Listes.size())) return;
    const TListePeriodesCreation& l = Periodes.Listes[static_cast<std::size_t>(Liste)];
    const bool choisie = Periodes.Choisie == Liste;
    const bool active = Periodes.Activees[static_cast<std::size_t>(Liste)];
    const QImage coche = ImageParNom("CocheVerte");
    p.setFont(PoliceKit("Arial", 8, false));
    // The text starts at 1 + the tick's width + 3 whether or not the tick is drawn, so ticked and
    // unticked names line up.
    const auto ligne = [&](int r, bool tick, const QString& texte, const QColor& couleur) {
      const QRect zone(0, r * creationHauteurLigne, width(), creationHauteurLigne);
      int x = 1;
      if (tick) p.drawImage(x, zone.top() + (zone.height() - coche.height()) / 2, coche);
      x += coche.width() + 3;
      p.setPen(couleur);
      p.drawText(QRect(x, zone.top(), zone.width() - x, zone.height()), Qt::AlignVCenter | Qt::AlignLeft, texte);
    };
    const QColor gris(128, 128, 128);
    // The title is black as soon as its calendar is either chosen or active, while the period
    // names below need an active calendar; otherwise they are grey.
    ligne(0, Periodes.CocheTitre(Liste), creationTexte("FicCreateCalendrier"), choisie || active ? Qt::black : gris);
    for (std::size_t i = 0; i < l.Periodes.size(); ++i) {
      const TPeriodeCreation& periode = l.Periodes[i];
      const int r = static_cast<int>(i) + 1;
      // A period selected in the model is ticked only in the view of the chosen calendar.
      ligne(r, choisie && Periodes.Selectionnee(periode.Numero), QString::fromStdString(periode.Nom),
            active ? Qt::black : gris);
      // The period's colour in the last tenth of the row.
      const int gauche = width() - width() / 10;
      // QRect includes both corner points. In a view 164 pixels wide, row 1 gets a box from x =
      // 148 to 160 and from y = 20 to 33, which leaves a small gap to the neighbouring rows.
      p.fillRect(QRect(QPoint(gauche, r * creationHauteurLigne + 2),
                       QPoint(width() - 4, (r + 1) * creationHauteurLigne - 3)),
                 VersQColor(static_cast<TColor>(periode.Couleur)));
    }
  }

 private:
  TPeriodesCreation& Periodes;
  int Liste;
  std::function<void()> Apres;
};

// ---- The program's course operations.

bool TServicesCreationCoursProgramme::CreerCours(const TDemandeCreationCours& d, std::vector<std::uint32_t>& crees) {
  // Rewrites the dialog's request as the contents of a course sheet and hands it to the shared
  // creation routine, with the base's neutral weighting. It gives false before touching anything
  // when there is no course context or no base.
  TContexteFichesCours* k = ContexteFichesCours();
  if (k == nullptr || k->Base == nullptr) return false;
  TContenuFicheCours contenu;
  contenu.Type = d.Frequence;
  contenu.Duree = d.Duree;
  for (const TLigneDemandeCreation& l : d.Lignes) contenu.Entrees.push_back({l.Liste, l.Ressource, l.Nombre, l.Octet});
  contenu.AvecInterClasse = d.AvecInterClasse;
  contenu.Variable = d.Variable;
  contenu.Disponibilites = d.Disponibilites;
  return CreerCoursSelonFiche(d.Nombre, contenu, d.Semaines, crees, d.Calendrier, d.Site,
                              TPonderation::NumeroNeutre(k->Base));
}

// Copies the precision entries of the merged courses onto the course that remains, cut down to the
// given weeks. The source entries are left as they are; removing the merged courses is the work of
// SupprimerCoursFusionnes.
bool TServicesCreationCoursProgramme::ReporterPrecisions(std::uint32_t cours, const std::vector<std::uint32_t>& fusionnes,
                                                         const TypeDomaineHebdomadaire& semaines) {
  TContexteFichesCours* k = ContexteFichesCours();
  if (k == nullptr || k->Base == nullptr) return false;
  TNetBase* base = k->Base;
  TNetGenre* table = TableSaisiePrecision(base);
  // Without a table of precisions there is nothing to carry over, which counts as success and does
  // not stop the merge.
  if (table == nullptr) return true;
  // Each entry of a merged course's relation goes to the merged course's relation of the same
  // resource, on the weeks; a group of precision already filled there keeps its first entry.
  for (const std::uint32_t f : fusionnes)
    for (const std::uint32_t relation : TRelationCoursRessource::RelationsDuCours(base, f)) {
      std::uint8_t genre = 0;
      std::uint32_t ressource = 0;
      if (!TRelationCoursRessource::GetRessource(base, relation, genre, ressource)) continue;
      const std::uint32_t cible = TRelationCoursRessource::NumeroRelation(base, cours, genre, ressource);
      // The resource has no relation in the remaining course, so its precisions have nowhere to go
      // and are skipped.
      if (cible == 0) continue;
      for (const std::uint32_t indice : IndicesGroupesDeRelation(table, relation)) {
        // The read that follows uses the table's current record number, so it depends on this
        // lookup being the last one made on the table.
        if (!ExisteSaisiePrecision(table, relation, indice)) continue;
        TypeSaisiePrecision s;
        if (!TypeQo::LireArticle(table->Curseur(), NumeroCourantTable(table), &s)) continue;
        // Only the common weeks are kept: an entry on weeks 1 to 10 carried to weeks 6 to 20
        // becomes one on weeks 6 to 10. With no common week the entry is dropped.
        s.DomainePrecise = s.DomainePrecise & semaines;
        if (s.DomainePrecise.EstVide() || ExisteSaisiePrecision(table, cible, indice)) continue;
        // Only the copy in memory changes its relation; it is then stored as a new entry. The
        // first creation refused ends the whole method with false.
        s.NumeroRelationCoursRessource = cible;
        TResultatParCode* r = nullptr;
        if (!CreerSaisiePrecisionSurModele(table, s, &r)) return false;
      }
    }
  return true;
}

bool TServicesCreationCoursProgramme::SupprimerCoursFusionnes(const std::vector<std::uint32_t>& fusionnes) {
  TContexteFichesCours* k = ContexteFichesCours();
  if (k == nullptr || k->Base == nullptr || k->Facade == nullptr) return false;
  const TPositionGardee position(TCours::Table(k->Base));
  std::vector<std::uint32_t> normaux;
  // Courses that cannot be read, or whose status is not that of normal teaching, are left out of
  // the deletion and do not make the method fail.
  for (const std::uint32_t n : fusionnes) {
    TypeCours c;
    if (TCours::Lire(k->Base, n, c) && c.StatutCours == SC_EnseignementNormal) normaux.push_back(n);
  }
  const TypeRefusMultiple refus = SupprimerCours(*k->Facade, normaux, 0);
  // Success means that no kind of refusal has a count above zero; a result without any refusal
  // line also counts as success.
  return std::none_of(refus.begin(), refus.end(), [](const auto& r) { return r.Nombre != 0; });
}

void TServicesCreationCoursProgramme::AnnoncerCoursDisparus(const std::vector<std::uint32_t>& cours) {
  if (TContexteFichesCours* k = ContexteFichesCours(); k != nullptr && k->Facade != nullptr)
    k->Facade->NotifierAvant(cours, 0, ES_ApresSuppression);
}

// ---- The dialog.

TFicheCreation::TFicheCreation(TContexteDialoguesCours& contexte, std::uint8_t mode, IServicesCreationCours* services,
                               QWidget* owner)
    : TBVSkinFormArrondie(owner),
      Contexte(contexte),
      Etat(std::make_unique<TCreationCours>(contexte, mode)),
      ServicesPropres(services == nullptr ? std::make_unique<TServicesCreationCoursProgramme>() : nullptr),
      Services(services != nullptr ? services : ServicesPropres.get()) {}

// Undoes the two settings that outlive the window: the brush cursor of the grid and the sheet
// context set by FormCreate. This also covers a dialog that is destroyed without having been
// shown.
TFicheCreation::~TFicheCreation() {
  if (GrilleCreation != nullptr) ReleverCurseurs(GrilleCreation);
  Contexte.ContexteFicheCours = ContexteFicheNormal;
}

// The constructor leaves the controls unbuilt; FormCreate is registered under the window's name
// for the kit to run. Callers use the controls as soon as this returns, so they must come through
// here. With null services the dialog creates and owns the program's own; otherwise the caller's
// object must outlive it.
TFicheCreation* TFicheCreation::Creer(TContexteDialoguesCours& contexte, std::uint8_t mode,
                                      IServicesCreationCours* services) {
  EnregistrerConstructeurFenetreArrondie("FicheCreation", [](TBVCustomFormArrondie* fenetre) {
    if (auto* f = dynamic_cast<TFicheCreation*>(fenetre)) f->FormCreate();
  });
  return CreerFenetreArrondie<TFicheCreation>(contexte, mode, services);
}

// The order matters. The grid's measures and the remembered breaks option are read before the
// controls that use them are built, the periods are loaded once their views exist, and
// ActualiserListes comes last because it needs both the multi-list and BtnValider.
void TFicheCreation::FormCreate() {
  setObjectName("FicheCreation");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  TCreationCours& m = *Etat;
  // Tells the rest of the course dialogs which kind of sheet is open; the destructor puts the
  // normal value back.
  Contexte.ContexteFicheCours = m.Mode == ModeFusionCours ? ContexteFicheCreationAutre : ContexteFicheCreation;
  TNetBase* base = creationBase(Contexte);
  const TGrilleSemaine grille = GrilleDeBase(base);
  // The smaller of the two day counts, but at least one: 6 days in the grid and 5 counted as open
  // give 5, and a count of 0 gives 1.
  Jours = std::max<std::uint32_t>(std::min(grille.NombreJours, NombreJoursOuvres(grille, 7)), 1);
  // At least one step, so that the duration list has an item and the clamp to PasParJour - 1 keeps
  // a valid upper bound.
  PasParJour = std::max<std::uint32_t>(grille.PasParJour, 1);
  SetCaption(creationTexte(m.Mode == ModeFusionCours ? "FicCreatFusionnerDesCours" : "FicCreatCreationDesCours"));
  // A single period leaves nothing to choose, so the left column is not built and the other
  // columns move 184 pixels to the left. Since this also requires a base, ChargerPeriodes can use
  // the base without testing it.
  AvecPeriodes = base != nullptr && TPeriode::Nombre(base) > 1;
  TContexteApplication* app = base != nullptr ? base->Contexte() : nullptr;
  // Starts from the last choice kept for the application; ConstruireListes later clears it when
  // the base has no such break.
  if (app != nullptr) m.InterClasse = MemoireCreationCours(*app).InterClasse;
  const int gauche = AvecPeriodes ? creationLargeurGauche + 4 : 0;
  if (AvecPeriodes) ConstruirePeriodes();
  ConstruireCaracteristiques(gauche);
  ConstruireListes(gauche);
  ConstruireDisponibilites(gauche + creationLargeurMilieu + 8);
  const int largeur = gauche + creationLargeurMilieu + creationLargeurDroite + 16;
  const int hauteur = creationHauteurHaut + creationHauteurListes + 40 + creationHauteurBas;
  SetClientWidth(largeur);
  SetClientHeight(hauteur);
  const QRect zone = contentsRect();
  // Centres the buttons in the bottom band: 480 - 40 + (40 - 25) / 2 puts them 447 pixels below
  // the top of the contents.
  const int yb = zone.top() + hauteur - creationHauteurBas + (creationHauteurBas - creationHauteurBouton) / 2;
  const auto bouton = [&](const char* nom, const char* cle, int x) {
    auto* b = creationControle<TBVbsSkinButton>(this, nom, QRect(x, yb, creationLargeurBouton, creationHauteurBouton));
    b->UseSkinSize = false;
    b->SetCaption(creationTexte(cle));
    return b;
  };
  // Buttons are placed from the right edge: in a width of 920 the cancel button starts at 912 - 90
  // = 822 and the validation button at 912 - 180 - 8 = 724.
  const int droite = zone.left() + largeur - 8;
  BtnAnnuler = bouton("BtnAnnuler", "FicCreatAnnuler", droite - creationLargeurBouton);
  BtnAnnuler->Cancel = true;
  BtnAnnuler->OnClick = [this](QWidget*) {
    // 2 is the cancelled result, the same value that the opening functions return when they give
    // up before showing the dialog.
    ModalResult = 2;
    hide();
  };
  BtnValider = bouton("BtnValider", m.Mode == ModeFusionCours ? "FicCreatFusionner" : "FicCreatCreer",
                      droite - 2 * creationLargeurBouton - 8);
  BtnValider->OnClick = [this](QWidget*) { ProtegerGestionnaire([&] { BtnValiderClick(); }); };
  // Stays disabled until ActualiserListes finds that the model permits the creation.
  BtnValider->setEnabled(false);
  const int xe = zone.left() + gauche + creationLargeurMilieu + 8;
  LabelExemplaire = creationControle<TBVLabel>(this, "LabelExemplaire", QRect(xe, yb + 4, 150, 17));
  LabelExemplaire->SetCaption(creationTexte("FicCreatNombreExemplaires") + " :");
  ComboBoxExemplaire = creationControle<TBVbsSkinComboBox>(this, "ComboBoxExemplaire", QRect(xe + 154, yb + 2, 50, 21));
  // The item at index 0 reads 1, so the index handed to the model on validation is the number of
  // copies less one.
  for (int i = 1; i <= TCreationCours::NombreExemplairesMax; ++i) ComboBoxExemplaire->addItem(QString::number(i));
  ComboBoxExemplaire->setCurrentIndex(0);
  if (AvecPeriodes) ChargerPeriodes();
  ChoisirPinceau(PinceauCreationIndisponible);
  ActualiserListes();
}

// Builds the duration, frequency and site choices. Duration and site are read from their lists on
// validation, whereas the frequency acts at once because it changes the availability grid.
void TFicheCreation::ConstruireCaracteristiques(int gauche) {
  TCreationCours& m = *Etat;
  TNetBase* base = creationBase(Contexte);
  const QRect zone = contentsRect();
  PanelDureeFrequence = creationControle<TBVSkinGroupBox>(
      this, "PanelDureeFrequence", QRect(zone.left() + gauche + 4, zone.top() + 4, creationLargeurMilieu, creationHauteurHaut - 8));
  PanelDureeFrequence->SetCaption(creationTexte("FicCreatCaracteristiques"));
  // The label and the list are passed as references to the member pointers, which the lambda fills
  // in. The three rows are 24 pixels apart, the height taken off the panel when the sites are
  // hidden.
  const auto ligne = [&](const char* nomLabel, const char* cle, const char* nomCombo, int y, TBVLabel*& label,
                         TBVbsSkinComboBox*& combo) {
    label = creationControle<TBVLabel>(PanelDureeFrequence, nomLabel, QRect(10, y + 2, 90, 17));
    label->SetCaption(creationTexte(cle) + " :");
    combo = creationControle<TBVbsSkinComboBox>(PanelDureeFrequence, nomCombo, QRect(104, y, 136, 21));
  };
  ligne("LabelDuree", "FicCreatDuree", "ComboBoxDuree", 18, LabelDuree, ComboBoxDuree);
  ligne("LabelFrequence", "FicCreatFrequence", "ComboBoxFrequence", 42, LabelFrequence, ComboBoxFrequence);
  ligne("LabelSite", "FicCreatSites", "ComboBoxSite", 66, LabelSite, ComboBoxSite);
  // The duration of one sequence of the base.
  if (const TypeInfosBase* infos =
          base != nullptr && base->Contexte() != nullptr ? InfosBases(*base->Contexte(), base->GetNumero()) : nullptr)
    m.ItemDuree = static_cast<int>(std::max<std::uint32_t>(infos->PasParSequence(), 1)) - 1;
  for (std::uint32_t n = 1; n <= PasParJour; ++n)
    ComboBoxDuree->addItem(DureesKit().FormaterNombreDePas(static_cast<int>(n)));
  // A sequence longer than the day falls back to the longest duration: with 8 steps a day, item 9
  // becomes item 7.
  ComboBoxDuree->setCurrentIndex(std::clamp(m.ItemDuree, 0, static_cast<int>(PasParJour) - 1));
  // Items are added in the order of ItemsFrequenceCreation, since both the painter and
  // ComboBoxFrequenceChange use the index in the list as the index in that table.
  for (const TItemFrequenceCreation& f : ItemsFrequenceCreation) {
    const QString nom = QString::fromLatin1(f.Nom);
    ComboBoxFrequence->addItem(nom + " - " + creationTexte("FicCreatCoursAPlacerEnSemaine") + " " + nom);
  }
  ComboBoxFrequence->SetDessinElement([](QPainter& p, const QRect& r, int indice, bool, bool) {
    // A list without a current item can ask for index -1, for which nothing is drawn.
    if (indice >= 0 && indice < static_cast<int>(ItemsFrequenceCreation.size()))
      creationDessinerFrequence(p, r, ItemsFrequenceCreation[static_cast<std::size_t>(indice)]);
  });
  ComboBoxFrequence->setCurrentIndex(0);
  // Qt emits activated only when the user picks an item, so setting the index from code does not
  // run the handler.
  QObject::connect(ComboBoxFrequence, qOverload<int>(&QComboBox::activated), this,
                   [this](int) { ProtegerGestionnaire([&] { ComboBoxFrequenceChange(); }); });
  m.AvecSites = base != nullptr && base->Contexte() != nullptr && SitesGeresBase(*base->Contexte(), base->GetNumero());
  if (m.AvecSites) {
    // The first item stands for no site, and it is also the one taken on validation when sites are
    // not managed.
    ComboBoxSite->addItem(creationTexte("FicCreatAucun"));
    (void)TSite::PourChaqueSite(base, 3, [&](std::uint32_t n, const TypeSite&) {
      // The number and the name are added together, so the model's sites and the items of the list
      // stay in the same order.
      m.Sites.push_back(n);
      ComboBoxSite->addItem(QString::fromStdString(TSite::NomSite(base, n)));
      return false;
    });
    ComboBoxSite->setCurrentIndex(0);
  } else {
    LabelSite->hide();
    ComboBoxSite->hide();
    // Closes the gap left by the hidden row: the panel goes from 92 to 68 pixels high.
    PanelDureeFrequence->resize(PanelDureeFrequence->width(), PanelDureeFrequence->height() - 24);
  }
}

// Builds the multi-list of resources and the option on breaks between classes. The lists keep no
// data of their own: their cells are painted from Etat->Fiche, so a change to the sheet shows
// after ActualiserListes.
void TFicheCreation::ConstruireListes(int gauche) {
  TCreationCours& m = *Etat;
  TNetBase* base = creationBase(Contexte);
  const QRect zone = contentsRect();
  const int haut = zone.top() + creationHauteurHaut;
  PanelFicheCreation = creationControle<TBVSkinGroupBox>(
      this, "PanelFicheCreation", QRect(zone.left() + gauche + 4, haut, creationLargeurMilieu, creationHauteurListes));
  PanelFicheCreation->SetCaption(creationTexte("FicCreatRessourcesDuCours"));
  MultiListesCreation = creationControle<TBVMultiListes>(
      PanelFicheCreation, "MultiListesCreation", QRect(8, 20, creationLargeurMilieu - 16, creationHauteurListes - 28));
  MultiListesCreation->SetListCount(static_cast<int>(NombreListesFicheCours));
  MultiListesCreation->SupprimerColonnes();
  MultiListesCreation->SetDefaultRowHeight(15);
  MultiListesCreation->SetZoKOptions(AvecCreation | AvecSuppression | AvecModification);
  MultiListesCreation->SetOptions(goFixedVertLine | goVertLine | goThumbTracking);
  const TPeintreCellule cellule = [this](TZoKCustomList* l, int, int ligne, TListZoKDrawState, TRect& rect) {
    QPainter* p = l->Canevas();
    const int liste = MultiListesCreation->IndiceListe(l);
    if (p == nullptr || liste < 1) return;
    // Rows count from 0 and elements of the sheet from 1, while lists count from 1 here and from 0
    // in the sheet. Row 0 of list 2 is therefore element 1 of sheet list 1.
    const TypeElementFicheCours* e = ElementDeListeFicheCours(static_cast<std::uint32_t>(std::max(ligne, 0) + 1),
                                                              static_cast<std::uint8_t>(liste - 1), Etat->Fiche);
    if (e == nullptr) return;
    TNetBase* base = creationBase(Contexte);
    if (base == nullptr) return;
    const QFont police = PoliceKit("Arial", 7, true);
    p->setFont(police);
    TCanevasFiche canevas(police);
    TSourceListesFicheCoursBase source(base);
    // The text is worked out for the real width of the cell with the same font as the painter's,
    // so the measurement and the drawing agree.
    const TDessinLigneCreation d = DessinLigneCreation(source, *e, liste, canevas, rect.Largeur());
    TRect texte = rect;
    // When the line has a number, it takes a strip at the right and the text ends one pixel before
    // it, so the two do not overlap.
    if (d.Nombre) {
      TRect droite = rect;
      droite.Left = rect.Right - LargeurNombreLigneCreation;
      DessinerTexteCelluleSansFond(*p, droite, 2, 1, QString::number(*d.Nombre), DT_RIGHT);
      texte.Right = droite.Left - 1;
    }
    DessinerTexteCelluleSansFond(*p, texte, 2, 1, QString::fromStdString(d.Texte), 0);
  };
  const auto titre = [this](QPainter& p, TZoKCustomList* l, const TRect& rect) {
    const int liste = MultiListesCreation->IndiceListe(l);
    if (liste < 1) return;
    const QRect zone(rect.Left, rect.Top, rect.Largeur(), rect.Hauteur());
    p.setClipRect(zone);
    p.fillRect(zone, VersQColor(l->CreateColor()));
    p.setPen(VersQColor(l->CouleurTexteCreation()));
    TRect texte = rect;
    // The first list, the subjects, has no plus sign in its title; the others shift their text by
    // the picture's width and 2 pixels.
    if (liste > 1) {
      const QImage ajout = ImageParNom("+AjoutItem");
      p.drawImage(rect.Left + 1, rect.Top + (rect.Hauteur() - ajout.height()) / 2, ajout);
      texte.Left += ajout.width() + 2;
    }
    p.setFont(PoliceKit("Arial", 7, false));
    DessinerTexteCelluleSansFond(p, texte, 2, 1, creationTexte(creationTitres[static_cast<std::size_t>(liste - 1)]), 0);
  };
  // Starting to edit a cell opens the choice of resources instead: continuer is set to false so
  // that no editor appears in the cell.
  const TRappelEdition rappel = [this](TZoKCustomList* l, int, int, bool& continuer, TypeToucheDeValidation&) {
    continuer = false;
    const int liste = MultiListesCreation->IndiceListe(l);
    if (liste >= 1) ProtegerGestionnaire([&] { GererListe(liste); });
  };
  // The single column leaves room for the vertical scroll bar, so its text is not covered when the
  // bar appears.
  MultiListesCreation->AjouterColonne("1", creationLargeurMilieu - 16 - TBVSkinListe::HauteurAscenseurListe(), rappel,
                                      cellule);
  for (int i = 1; i <= MultiListesCreation->ListCount(); ++i) {
    TBVMListe* l = MultiListesCreation->Liste(i);
    l->ListeInterne()->installEventFilter(new TFiltreTitreListe(l, titre, [this, i] {
      TBVMListe* liste = MultiListesCreation->Liste(i);
      // The selected row counts from 0 and SupprimerLigne expects a rank from 1, hence the + 1.
      // Without a selected row nothing is removed.
      if (liste != nullptr && liste->NombreLignesSelectionnees() > 0)
        SupprimerLigne(i, static_cast<std::uint32_t>(liste->LigneSelectionnee(1) + 1));
    }));
  }
  CheckBoxInterClasse = creationControle<TBVSkinCheckBox>(
      this, "CheckBoxInterClasse", QRect(zone.left() + gauche + 8, haut + creationHauteurListes + 8, creationLargeurMilieu - 8, 19));
  CheckBoxInterClasse->SetCaption(creationTexte("FicCreatInterclasses"));
  CheckBoxInterClasse->setToolTip(creationTexte("FicCreatInterclassesHint"));
  // Shown when the breaks between classes give one in the morning or the afternoon.
  const TypeInfosBase* infos =
      base != nullptr && base->Contexte() != nullptr ? InfosBases(*base->Contexte(), base->GetNumero()) : nullptr;
  const bool interClasse = infos != nullptr && (AvecInterClasse(infos->InterClasse, 1) || AvecInterClasse(infos->InterClasse, 2));
  CheckBoxInterClasse->setVisible(interClasse);
  // A choice remembered from another base must not survive behind a hidden box, because validation
  // reads the box even when it cannot be seen.
  m.InterClasse = m.InterClasse && interClasse;
  CheckBoxInterClasse->SetChecked(m.InterClasse);
  CheckBoxInterClasse->OnClick = [this](QWidget*) {
    Etat->InterClasse = CheckBoxInterClasse->Checked();
    TNetBase* base = creationBase(Contexte);
    // The choice is remembered on the click itself, so it is kept for the next dialog even if this
    // one is cancelled.
    if (base != nullptr && base->Contexte() != nullptr) MemoireCreationCours(*base->Contexte()).InterClasse = Etat->InterClasse;
  };
}

// Builds the left column: fixed or variable place, then two period views stacked one above the
// other. The views are still empty here and are filled by ChargerPeriodes.
void TFicheCreation::ConstruirePeriodes() {
  const QRect zone = contentsRect();
  PanelProprietesPlacement = creationControle<TBVSkinGroupBox>(
      this, "PanelProprietesPlacement", QRect(zone.left() + 4, zone.top() + 4, creationLargeurGauche, creationHauteurHaut - 8));
  PanelProprietesPlacement->SetCaption(creationTexte("FicCreatProprietesDePlacement"));
  RadioButtonPlaceFixe = creationControle<TBVSkinRadioButton>(PanelProprietesPlacement, "RadioButtonPlaceFixe",
                                                              QRect(10, 22, creationLargeurGauche - 20, 19));
  RadioButtonPlaceFixe->SetCaption(creationTexte("FicCreatPlaceFixe"));
  RadioButtonPlaceVariable = creationControle<TBVSkinRadioButton>(PanelProprietesPlacement, "RadioButtonPlaceVariable",
                                                                  QRect(10, 48, creationLargeurGauche - 20, 19));
  RadioButtonPlaceVariable->SetCaption(creationTexte("FicCreatPlaceVariable"));
  // The pictures of a fixed and of a variable course, after their buttons' captions.
  for (auto [radio, nom, image] : {std::tuple{RadioButtonPlaceFixe, "ImageF", "CoursFixe"},
                                   std::tuple{RadioButtonPlaceVariable, "ImageV", "CoursVariable"}}) {
    auto* l = new QLabel(PanelProprietesPlacement);
    l->setObjectName(nom);
    l->setPixmap(QPixmap::fromImage(ImageParNom(image)));
    l->adjustSize();
    // The radio button shrinks to its caption plus 24 pixels, up to its former width, so that the
    // picture can follow it. A caption of 60 pixels gives a button of 84 and a picture at x = 10 +
    // 84 + 4 = 98.
    const int largeur = std::min(radio->width(), QFontMetrics(PoliceKit("Arial", 8, false)).horizontalAdvance(radio->Caption()) + 24);
    radio->resize(largeur, radio->height());
    l->move(radio->x() + largeur + 4, radio->y() + (radio->height() - l->height()) / 2);
    (radio == RadioButtonPlaceFixe ? ImageF : ImageV) = l;
  }
  // The help on fixed and variable places.
  BoutonInterrogationCoursFixe = new TBVFlatBoutonImage(PanelProprietesPlacement);
  BoutonInterrogationCoursFixe->setObjectName("BoutonInterrogationCoursFixe");
  BoutonInterrogationCoursFixe->ChargerImageBouton("MonsieurFiche");
  BoutonInterrogationCoursFixe->move(creationLargeurGauche - BoutonInterrogationCoursFixe->width() - 8, 34);
  BoutonInterrogationCoursFixe->OnClick = [] { ProtegerGestionnaire([] { AfficherAidePlacementCours(); }); };
  RadioButtonPlaceFixe->SetChecked(true);
  // Both handlers write the same flag, one as it is and the other inverted, so the model follows
  // whichever button is clicked.
  RadioButtonPlaceVariable->OnClick = [this](QWidget*) { Etat->Variable = RadioButtonPlaceVariable->Checked(); };
  RadioButtonPlaceFixe->OnClick = [this](QWidget*) { Etat->Variable = !RadioButtonPlaceFixe->Checked(); };
  PanelPeriodes = creationControle<TBVSkinGroupBox>(
      this, "PanelPeriodes",
      QRect(zone.left() + 4, zone.top() + creationHauteurHaut, creationLargeurGauche, creationHauteurListes));
  PanelPeriodes->SetCaption(creationTexte("FicCreatPeriodeDuCours"));
  for (int i = 0; i < 2; ++i) {
    // A click in one calendar can change the ticks and the greyed names of the other, so both
    // views are repainted. ActualiserListes then checks again whether the creation is permitted.
    auto* v = new TListePeriodesCreationVue(PanelPeriodes, Etat->Periodes, i, [this] {
      for (auto* l : ListesPeriodes)
        if (l != nullptr) l->update();
      ActualiserListes();
    });
    v->setObjectName(i == 0 ? "ListePeriodesCalendrier1" : "ListePeriodesCalendrier2");
    // Each view is (300 - 28) / 2 = 136 pixels high; the second starts at 20 + 140 = 160 and ends
    // at 296, inside the panel's 300.
    const int h = (creationHauteurListes - 28) / 2;
    v->setGeometry(8, 20 + i * (h + 4), creationLargeurGauche - 16, h);
    ListesPeriodes[static_cast<std::size_t>(i)] = v;
  }
}

// Fills the model with the periods of at most two calendars and selects the first periods. It
// needs a base and the two views, so FormCreate calls it after the construction and only when
// AvecPeriodes is true.
void TFicheCreation::ChargerPeriodes() {
  TNetBase* base = creationBase(Contexte);
  TPeriodesCreation& p = Etat->Periodes;
  p.AnneeEntiere = TPeriode::NumeroAnneeComplete(base);
  const TParametresEvaluation* evaluation = ParametresEvaluation(base);
  for (std::uint32_t rang = 1; rang <= 2; ++rang) {
    const std::uint32_t calendrier = TCalendrier::NumeroDeRang(base, rang);
    // A rank without a calendar adds no entry, so an index in Listes is not necessarily the rank
    // less one. Code that looks for a calendar compares its number instead.
    if (calendrier == 0) continue;
    TListePeriodesCreation l;
    l.Calendrier = calendrier;
    // The closed weeks are indexed by the rank itself, so rank 2 needs at least three entries. A
    // shorter table or an empty set of weeks leaves the flag false.
    l.ExclutSemaines = evaluation != nullptr && rang < evaluation->SemainesCloturees.size() &&
                       !evaluation->SemainesCloturees[rang].EstVide();
    for (const std::uint32_t n : TPeriode::PeriodesDuCalendrier(base, calendrier, true)) {
      TypePeriode a;
      if (!TPeriode::LireArticle(base, n, a)) continue;
      l.Periodes.push_back({n, TPeriode::GetNom(base, n), TPeriode::GetDomaine(base, n), a.Couleur});
    }
    p.Listes.push_back(std::move(l));
  }
  // The second view has no calendar to show and is hidden, not deleted, so its pointer stays valid
  // for the repaint loops.
  if (p.Listes.size() < 2 && ListesPeriodes[1] != nullptr) ListesPeriodes[1]->hide();
  if (p.Listes.empty()) {
    // Without calendars the whole year.
    p.Selection.insert(p.AnneeEntiere);
    // Leaves before the code below, which uses Choisie as an index into the calendars.
    return;
  }
  // The calendar of the period shown when only one is related to it; else rank 1.
  std::uint32_t periodeCourante = 0;
  if (TContexteApplication* app = base->Contexte()) periodeCourante = DomaineAffiche(*app, base->GetNumero()).PeriodeCourante;
  const std::vector<std::uint32_t> lies = TPeriode::CalendriersDeLaPeriode(base, periodeCourante);
  p.Choisie = 0;
  // With no related calendar or with several of them, the period shown does not settle the
  // question and the first loaded calendar stays chosen.
  if (lies.size() == 1)
    for (std::size_t i = 0; i < p.Listes.size(); ++i)
      if (p.Listes[i].Calendrier == lies.front()) p.Choisie = static_cast<int>(i);
  p.SelectionnerDans(p.Choisie, TypeDomaineHebdomadaire::AnneeEntiere());
  // Comes after the first selection, so that a calendar required by the sheet's resources has the
  // last word.
  ActualiserCalendrier();
}

// Builds the three brushes and the week grid. The grid holds no availability itself: its handlers
// pass the mouse to Etat->Trait, which edits Etat->Fiche.Places, and each cell is painted from
// those places.
void TFicheCreation::ConstruireDisponibilites(int gauche) {
  const QRect zone = contentsRect();
  const int hauteur = creationHauteurHaut + creationHauteurListes + 32;
  GroupBoxDisponibilite = creationControle<TBVSkinGroupBox>(
      this, "GroupBoxDisponibilite", QRect(zone.left() + gauche, zone.top() + 4, creationLargeurDroite, hauteur));
  GroupBoxDisponibilite->SetCaption(creationTexte("FicCreatDisponibilite"));
  int x = 10;
  // x runs along the row: a button, 4 pixels, its label, 20 pixels, then the next button, so the
  // row adapts to the length of the translated captions.
  for (std::size_t i = 0; i < creationPinceaux.size(); ++i) {
    const TPinceauFiche& o = creationPinceaux[i];
    auto* b = new TBVFlatBoutonImage(GroupBoxDisponibilite);
    b->setObjectName(o.Bouton);
    b->ChargerImageBouton(o.Image);
    // The three buttons share one group, which makes them alternatives to one another.
    b->SetGroupIndex(1);
    b->OnClick = [this, o] { ProtegerGestionnaire([&] { ChoisirPinceau(o.Pinceau); }); };
    b->move(x, 20);
    x += b->width() + 4;
    Pinceaux[i] = b;
    auto* l = new TBVLabel(GroupBoxDisponibilite);
    l->setObjectName(o.Label);
    l->SetCaption(creationTexte(o.Cle));
    l->SetAutoSize(true);
    l->adjustSize();
    l->move(x, 20 + (b->height() - l->height()) / 2);
    // A click on the caption is turned into a click on its button, so both ways go through
    // ChoisirPinceau.
    RelierClicLibelle(l, [b] { b->Click(); });
    x += l->width() + 20;
    LabelsPinceaux[i] = l;
  }
  GrilleCreation = TBVCustomGrille::Creer<TBVCustomGrille>(GroupBoxDisponibilite);
  GrilleCreation->setObjectName("GrilleCreation");
  PreparerGrilleSemaine(GrilleCreation, 0);
  GrilleCreation->SetEpaisseurTitreColonnes(25);
  GrilleCreation->SetEpaisseurTitreLignes(40);
  GrilleCreation->setGeometry(8, 48, creationLargeurDroite - 16, hauteur - 56);
  GrilleCreation->OnDrawCell = [this](QWidget*, QPainter& p, int col, int row, const TRect& r) {
    DessinerCellule(p, col, row, r);
  };
  GrilleCreation->SurRequeteSeparateurGrille = [this](QWidget*, TDirectionStyle, const TCoordonneeGrille& c) {
    return TypeTraitPas(GrilleCreation, c);
  };
  GrilleCreation->SurGrilleMouseDown = [this](QWidget*, Qt::MouseButton bouton, TEtatSouris, int, int,
                                              const TCoordonneeGrille& c) {
    // Negative coordinates do not point to a cell of the week and cannot be turned into a place,
    // so they start no stroke; neither does a button other than the left.
    if (bouton != Qt::LeftButton || c.X < 0 || c.Y < 0) return;
    ProtegerGestionnaire([&] {
      (void)Etat->Trait.Appuyer(Etat->Fiche.Places, PasParJour, c, Etat->MasquePinceau());
      RedessinerGrille();
    });
  };
  GrilleCreation->SurGrilleMouseMove = [this](QWidget*, TEtatSouris, int, int, const TCoordonneeGrille& c) {
    // Moves count only between a press and a release; a pointer that passes over the grid without
    // a stroke changes nothing.
    if (!Etat->Trait.EnCours() || c.X < 0 || c.Y < 0) return;
    ProtegerGestionnaire([&] {
      // The grid is redrawn only when the move reports a change, which spares a repaint while the
      // pointer stays in the same cell.
      if (Etat->Trait.Deplacer(c)) RedessinerGrille();
    });
  };
  GrilleCreation->SurGrilleMouseUp = [this](QWidget*, Qt::MouseButton, TEtatSouris, int, int, const TCoordonneeGrille&) {
    Etat->Trait.Relacher();
  };
}

void TFicheCreation::RedessinerGrille() {
  if (GrilleCreation != nullptr) GrilleCreation->Surface()->update();
}

void TFicheCreation::ChoisirPinceau(std::uint8_t pinceau) {
  Etat->Pinceau = pinceau;
  // The button is pressed here for a choice made from code, as in FormCreate. One that is already
  // down is left alone, as when this call comes from its own click.
  for (std::size_t i = 0; i < creationPinceaux.size(); ++i)
    if (creationPinceaux[i].Pinceau == pinceau && Pinceaux[i] != nullptr && !Pinceaux[i]->Enfonce())
      Pinceaux[i]->SetEnfonce(true);
  if (GrilleCreation != nullptr) GrilleCreation->SetGrilleCursor(CurseurPinceauCreation(pinceau));
}

void TFicheCreation::ComboBoxFrequenceChange() {
  // The model applies the frequency to the places, so only the grid needs a repaint; the resource
  // lists do not depend on it.
  Etat->ChoisirFrequence(ComboBoxFrequence->currentIndex());
  RedessinerGrille();
}

// Paints one step of one day as two halves, one for each vector of Places, so the two can differ
// in colour and hatching.
void TFicheCreation::DessinerCellule(QPainter& p, int colonne, int ligne, const TRect& r) {
  // Columns are days and rows are steps within the day: with 8 steps a day, column 2 and row 3
  // give place 2 * 8 + 3 = 19.
  const std::uint32_t place = static_cast<std::uint32_t>(colonne) * PasParJour + static_cast<std::uint32_t>(ligne);
  TNetBase* base = creationBase(Contexte);
  TContexteApplication* app = base != nullptr ? base->Contexte() : nullptr;
  const bool alternatif = app != nullptr && AccessibiliteCouleur(*app);
  const TContexteGrilles* grilles = ContexteGrilles();
  const std::uint32_t libre = grilles != nullptr ? grilles->CouleurNeutreGrille : static_cast<std::uint32_t>(GrilleCreation->GrilleColor());
  const QRect q = VersQRect(r);
  const int milieu = q.left() + q.width() / 2;
  for (int moitie = 0; moitie < 2; ++moitie) {
    const std::vector<std::uint32_t>& cases = Etat->Fiche.Places[static_cast<std::size_t>(moitie)];
    // A place outside the vector is painted as 0, so a sheet whose places are not yet filled can
    // still be drawn.
    const std::uint32_t c = place < cases.size() ? cases[place] : 0;
    // The corners are inclusive. A cell 41 pixels wide starting at 100 has its middle at 120: the
    // left half covers 100 to 119 and the right half 120 to 140, without overlap or gap.
    const QRect z = moitie == 0 ? QRect(QPoint(q.left(), q.top()), QPoint(milieu - 1, q.bottom()))
                                : QRect(QPoint(milieu, q.top()), QPoint(q.right(), q.bottom()));
    p.fillRect(z, VersQColor(static_cast<TColor>(CouleurTeinteDemiCase(TeinteDemiCase(c), alternatif, libre))));
    if (!HachureDemiCase(c) || app == nullptr) continue;
    // The clip and the pen are limited to this half by save and restore; without them the hatching
    // would spill over and the next cells would inherit the clip.
    p.save();
    p.setClipRect(z);
    p.setPen(VersQColor(static_cast<TColor>(CouleurTypeDispoRouge(*app))));
    // Diagonals every 6 pixels. The start runs to width + height, beyond the right edge, because
    // the lines lean left and would otherwise miss the lower right corner; a half of 20 by 10 gets
    // 5 lines.
    for (int k = 0; k < z.width() + z.height(); k += 6) p.drawLine(z.left() + k, z.top(), z.left() + k - z.height(), z.bottom());
    p.restore();
  }
}

QRect TFicheCreation::RectangleCellule(int colonne, int ligne) const {
  // The grid gives the rectangle relative to its drawing surface; it is moved into the dialog's
  // own coordinates.
  const TRect r = GrilleCreation->RectangleCase({colonne, ligne});
  return VersQRect(r).translated(GrilleCreation->Surface()->mapTo(this, QPoint(0, 0)));
}

void TFicheCreation::showEvent(QShowEvent* e) {
  TBVSkinFormArrondie::showEvent(e);
  // The multi-list lays its lists out in the window's own show and hides itself there (it is
  // not visible yet): laid out again once the show is over.
  QPointer<TFicheCreation> garde(this);
  QMetaObject::invokeMethod(
      this,
      [garde] {
        if (garde && garde->isVisible()) garde->ActualiserListes();
      },
      Qt::QueuedConnection);
}

// Brings the multi-list and the validation button into line with the sheet. Call it after any
// change that can affect either, including a choice of periods.
void TFicheCreation::ActualiserListes() {
  const TypeFicheCours& f = Etat->Fiche;
  // Drawing is suspended while the row counts change, so that no cell is painted halfway through;
  // the full repaint is asked for once updates are back on.
  MultiListesCreation->setUpdatesEnabled(false);
  for (std::size_t k = 0; k < NombreListesFicheCours; ++k)
    MultiListesCreation->SetNombreLignes(static_cast<int>(k) + 1, static_cast<int>(f.TailleListe[k]));
  // The lists laid out again; a multi-list laid out before the window shows hides itself.
  MultiListesCreation->Disposer();
  MultiListesCreation->setVisible(true);
  MultiListesCreation->setUpdatesEnabled(true);
  MultiListesCreation->Invalider();
  // The button is re-evaluated here after each change of resources or periods, so no other code
  // has to enable it.
  BtnValider->setEnabled(Etat->CreationPermise());
}

void TFicheCreation::ActualiserCalendrier() {
  TNetBase* base = creationBase(Contexte);
  // With fewer than two calendars there is no choice to impose.
  if (!AvecPeriodes || Etat->Periodes.Listes.size() < 2 || base == nullptr) return;
  std::optional<std::uint32_t> impose;
  // The first of groups, classes and parts that holds a real element decides the calendar, and the
  // lists after it are not looked at.
  for (const std::uint8_t liste : {ListeFicheGroupes, ListeFicheClasses, ListeFichePartiesDeClasse}) {
    // Rank 2 is tested, not rank 1, in line with PreRemplirMatiere, where a list counts as filled
    // only when its size exceeds 1.
    const TypeElementFicheCours* e = ElementDeListeFicheCours(2, liste, Etat->Fiche);
    if (e == nullptr || ElementEstVide(*e) || e->Liste != liste) continue;
    impose = TCalendrier::DeRessource(base, GenreDeListeFicheCours(liste), e->Numero);
    break;
  }
  // Also called with no value, so the model learns when the last resource that fixed a calendar
  // has been removed.
  Etat->Periodes.ImposerCalendrier(impose);
  for (auto* l : ListesPeriodes)
    if (l != nullptr) l->update();
}

void TFicheCreation::GererListe(int liste) {
  if (liste < 1 || liste > static_cast<int>(NombreListesFicheCours)) return;
  TNetBase* base = creationBase(Contexte);
  const auto numeroListe = static_cast<std::uint8_t>(liste - 1);
  TSourcePreRemplissageFiche source(base);
  for (const TLigneChoisieFiche& l : ChoisirLignesListeFiche(base, numeroListe, {&Etat->Fiche, MultiListesCreation})) {
    // A subject goes into the sheet alone, with its value; any other resource goes through the
    // call that also adds the resources linked to it.
    if (numeroListe == ListeFicheMatieres)
      CreerElementFicheCours(l.Numero, l.Valeur, 1, Etat->Fiche, ListeFicheMatieres);
    else
      AjouterAvecLieesFicheCours(Etat->Fiche, source, numeroListe, l.Numero, l.Nombre);
  }
  // The subject is deduced from the teachers only when creating; in a merge the sheet is left with
  // the subject it has.
  if (numeroListe == ListeFicheProfesseurs && Etat->Mode == ModeCreationCours && base != nullptr)
    DeduireMatiereFiche(Etat->Fiche, source);
  // The order counts, and SupprimerLigne and PreRemplir follow it too: the synthesis first, then
  // the frequency applied to the resulting places, then the calendar, the lists and the grid.
  ActualiserSyntheseFicheCours(Contexte, Etat->Fiche);
  NeutraliserSelonFrequence(Etat->Fiche.Places, Etat->Frequence());
  // The comparison relies on groups, classes and parts having consecutive list numbers. Other
  // resources do not influence the calendar.
  if (numeroListe >= ListeFicheGroupes && numeroListe <= ListeFichePartiesDeClasse) ActualiserCalendrier();
  ActualiserListes();
  RedessinerGrille();
}

void TFicheCreation::SupprimerLigne(int liste, std::uint32_t ligne) {
  if (liste < 1 || liste > static_cast<int>(NombreListesFicheCours)) return;
  const auto numeroListe = static_cast<std::uint8_t>(liste - 1);
  const TypeElementFicheCours* e = ElementDeListeFicheCours(ligne, numeroListe, Etat->Fiche);
  // A rank without an element, or an empty element, has nothing to remove; returning here also
  // avoids a useless refresh.
  if (e == nullptr || ElementEstVide(*e)) return;
  (void)RetirerElementFicheCours(e->Numero, e->Valeur, 0, Etat->Fiche, true, numeroListe);
  ActualiserSyntheseFicheCours(Contexte, Etat->Fiche);
  NeutraliserSelonFrequence(Etat->Fiche.Places, Etat->Frequence());
  if (numeroListe >= ListeFicheGroupes && numeroListe <= ListeFichePartiesDeClasse) ActualiserCalendrier();
  ActualiserListes();
  RedessinerGrille();
}

// Fills the sheet from the selection of the current display, given as pairs of resource kind and
// number. False means that the dialog must not be opened and that the user has already been told
// why; without a base nothing is filled and the dialog may open.
bool TFicheCreation::PreRemplir(std::uint8_t genreListe,
                                const std::vector<std::pair<std::uint8_t, std::uint32_t>>& selection) {
  TNetBase* base = creationBase(Contexte);
  if (base == nullptr) return true;
  // The default subject: the one teacher's, or on the rooms list the room reservation's.
  std::uint32_t matiere = 0;
  // Several teachers could have different preferred subjects, so the default is taken only when
  // exactly one is selected.
  if (genreListe == GenreProfesseur && selection.size() == 1) {
    matiere = TAccesProfesseurs::GetMatierePref(base, selection.front().second);
  } else if (genreListe == GenreSalle) {
    matiere = MatiereParLibelle(base, TraduireOuCle("WinConstMatiereReservationSalle"));
    // Falls back to the undesignated subject when the base has no usable subject for room
    // reservations.
    if (matiere == 0 || matiere == TMatiere::NumeroVide(base))
      matiere = MatiereParLibelle(base, TraduireOuCle("WinConstMatiereNonDesignee"));
  }
  TSourcePreRemplissageFiche source(base);
  const TPreRemplissageCreation r = PreRemplirFicheCreation(Etat->Fiche, source, genreListe, selection, matiere);
  if (r.CalendriersIncoherents) {
    (void)AfficherMessage(false, TraduireOuCle("WinAffCoursCalendrierCoursIncohérent"),
                          TraduireOuCle("WinAffCoursCreationCoursImpossible"), 0, MDBOk);
    return false;
  }
  // The message appears as soon as one selected group has no components, but the opening is
  // refused only when none has any. With two groups, one of them empty, the user is warned and the
  // dialog still opens.
  if (genreListe == GenreGroupe && (r.GroupeSansComposantes || !r.GroupeAvecComposantes)) {
    (void)AfficherMessage(false, TraduireOuCle("FicCreatCreationImpossible"), std::string(), 0, MDBOk);
    if (!r.GroupeAvecComposantes) return false;
  }
  ActualiserSyntheseFicheCours(Contexte, Etat->Fiche);
  NeutraliserSelonFrequence(Etat->Fiche.Places, Etat->Frequence());
  // The calendar found for the selected resources replaces the one chosen at loading, and its
  // periods are selected over the whole year.
  if (AvecPeriodes && r.Calendrier)
    for (std::size_t i = 0; i < Etat->Periodes.Listes.size(); ++i)
      if (Etat->Periodes.Listes[i].Calendrier == *r.Calendrier) {
        Etat->Periodes.Choisie = static_cast<int>(i);
        Etat->Periodes.SelectionnerDans(static_cast<int>(i), TypeDomaineHebdomadaire::AnneeEntiere());
      }
  ActualiserCalendrier();
  ActualiserListes();
  RedessinerGrille();
  return true;
}

void TFicheCreation::PreRemplirMatiere(std::uint32_t matiere) {
  TSourcePreRemplissageFiche source(creationBase(Contexte));
  // An empty subject is ignored, and a subject already present in the sheet is not replaced or
  // joined by a second one.
  if (source.MatiereVide(matiere) || Etat->Fiche.TailleListe[ListeFicheMatieres] > 1) return;
  CreerElementFicheCours(matiere, 0, 1, Etat->Fiche, ListeFicheMatieres);
  ActualiserListes();
}

// Turns a newly built dialog into a merge of the given courses: the model works out the common
// sheet, then the controls are set to its values. It must run after Creer and before Executer.
void TFicheCreation::PreparerFusion(const std::vector<std::uint32_t>& cours) {
  TCreationCours& m = *Etat;
  m.Fusionnes = cours;
  m.PreparerFusion(creationBase(Contexte));
  // The duration found by the model is limited to the items of the list, which has at least one
  // because PasParJour is at least 1.
  ComboBoxDuree->setCurrentIndex(std::clamp(m.ItemDuree, 0, ComboBoxDuree->count() - 1));
  if (m.AvecSites) ComboBoxSite->setCurrentIndex(m.ItemSite);
  if (AvecPeriodes && !Etat->Periodes.Listes.empty()) {
    // The periods lying wholly within the weeks of the merged courses.
    TNetBase* base = creationBase(Contexte);
    TypeDomaineHebdomadaire semaines;
    // The union of the weeks: a course on weeks 1 to 10 and another on weeks 5 to 20 give weeks 1
    // to 20.
    for (const std::uint32_t n : cours) semaines = semaines | TCours::GetDomainePotentiel(base, n);
    TypeCours premier;
    if (!cours.empty() && TCours::Lire(base, cours.front(), premier))
      for (std::size_t i = 0; i < m.Periodes.Listes.size(); ++i)
        if (m.Periodes.Listes[i].Calendrier == premier.Calendrier) m.Periodes.Choisie = static_cast<int>(i);
    m.Periodes.SelectionnerDans(m.Periodes.Choisie, semaines);
    ActualiserCalendrier();
  }
  ActualiserListes();
  RedessinerGrille();
}

// Collects the last values from the controls, has the courses created or merged, refreshes the
// displays on success and closes the dialog.
void TFicheCreation::BtnValiderClick() {
  TCreationCours& m = *Etat;
  if (!m.CreationPermise()) return;
  // Disabled before the work starts, so that a second click cannot launch the same creation again.
  BtnValider->setEnabled(false);
  // These lists have no handler that feeds the model, so they are read here, before Demande builds
  // the request. Frequency, periods, place type and availabilities are already in the model.
  m.ItemDuree = ComboBoxDuree->currentIndex();
  m.ItemExemplaires = ComboBoxExemplaire->currentIndex();
  m.ItemSite = m.AvecSites ? ComboBoxSite->currentIndex() : 0;
  m.InterClasse = CheckBoxInterClasse->Checked();
  const TDemandeCreationCours demande = m.Demande();
  Crees.clear();
  // The services are reached only through this call, which fills Crees with the numbers of the
  // courses made; the refresh below and ApresCreation both work from that list.
  const bool reussi = CreerOuFusionnerCours(creationBase(Contexte), m.Mode, demande, m.Fusionnes, *Services, Crees);
  if (TContexteFichesCours* k = ContexteFichesCours(); reussi && k != nullptr) {
    TTableauIndices nouveaux;
    for (const std::uint32_t n : Crees) (void)nouveaux.Inserer(n);
    // The class and subject relations of the new courses, and of the merged ones.
    k->GetAffichages().ActualiserRelationsClasseMatiere(nouveaux, false, {});
    // A merge also changes the relations of the courses it absorbed, so their class and subject
    // links are refreshed in a second pass.
    if (m.Mode == ModeFusionCours) {
      TTableauIndices fusionnes;
      for (const std::uint32_t n : m.Fusionnes) (void)fusionnes.Inserer(n);
      k->GetAffichages().ActualiserRelationsClasseMatiere(fusionnes, false, {});
    }
    AfficherCoursDansFiches(nouveaux, k->FicheGlobale);
    ApresCreation();
    k->GetAffichages().SignalerModification();
  }
  // The dialog closes, also after a refused creation (the refusal was shown).
  ModalResult = 1;
  hide();
}

// Makes the new courses visible to the user: it widens the weeks shown if the user agrees, then
// opens the timetable of the current list or refreshes what is displayed.
void TFicheCreation::ApresCreation() {
  TContexteFichesCours* k = ContexteFichesCours();
  TNetBase* base = creationBase(Contexte);
  TContexteApplication* app = base != nullptr ? base->Contexte() : nullptr;
  if (k == nullptr || app == nullptr) return;
  IAffichagesFichesCours& a = k->GetAffichages();
  // The first new course outside the weeks shown: all the weeks shown on Yes, the course
  // sheet's courses shown again.
  if (!Crees.empty() &&
      CoursHorsSemainesAffichees(TCours::GetDomainePotentiel(base, Crees.front()),
                                 DomaineAffiche(*app, base->GetNumero()).Domaine) &&
      DemanderConfirmation(TraduireOuCle("FicCreatCoursNonVisible")) == mrYes) {
    // The course sheet's selection is copied before the weeks are reset and displayed again
    // afterwards, so it does not depend on surviving the change of weeks.
    TTableauIndices gardes;
    CopierSelectionFicheCours(gardes);
    ReinitialiserDomaineAffiche(*app, base->GetNumero());
    ActualiserApresChangementDomaine(*app, base->GetNumero());
    AfficherCoursDansFiches(gardes, k->FicheGlobale);
  }
  // The timetable of the resource of the current list, else the displays refreshed.
  TContexteGrilles* grilles = ContexteGrilles();
  // The model decides from two facts: which list is the current display, and whether a resource's
  // courses, the zoom grid or a planning are already open. No value means that the display stays
  // where it is.
  const std::optional<TAffichageApresCreation> zok = AffichageApresCreation(
      [&](const char* groupe, const char* onglet) { return a.EstAffichageCourant(groupe, onglet, "LISTE"); },
      a.CoursDUneRessourceOuvert() || a.GrilleZoomOuverte() || a.PlanningOuvert());
  // Without grids or their extraction command, a display that was chosen cannot be activated, and
  // the general refresh is used instead.
  if (zok && grilles != nullptr && grilles->ExtractionCours != nullptr)
    grilles->ExtractionCours->ActiverAffichage(zok->Groupe, zok->Onglet, "ZOK", true);
  else
    a.ActualiserAffichages();
}

void TFicheCreation::closeEvent(QCloseEvent* e) {
  // Closing by the window's own button counts as a cancellation, unless the validation has already
  // set 1.
  if (ModalResult != 1) ModalResult = 2;
  TBVSkinFormArrondie::closeEvent(e);
}

// ---- Opening.

namespace {

// The list kind of the current display (teachers, groups, classes, rooms) and its selected
// elements as the resources to add; none for another display.
std::optional<std::uint8_t> creationSelectionCourante(std::vector<std::pair<std::uint8_t, std::uint32_t>>& selection) {
  const std::uint8_t affichage = GenreAffichageCourant();
  std::optional<std::uint8_t> genre;
  switch (affichage) {
    case 2: genre = GenreProfesseur; break;
    case 3: genre = GenreClasse; break;
    case 5: genre = GenreGroupe; break;
    case 6: genre = GenreSalle; break;
    default: return std::nullopt;
  }
  // Checked before the display code is used as an index into the table of selections.
  if (affichage >= NombreGenresAffichage) return std::nullopt;
  TypeInfosListe& infos = SelectionsParGenre()[affichage];
  // A display that cannot translate its elements into resources, or has nothing selected, gives no
  // kind, and the dialog then opens empty.
  if (!infos.RessourceDElement || infos.Selection.Nombre() == 0) return std::nullopt;
  // Elements of the selection are numbered from 1. One that cannot be translated is skipped, so
  // the pairs may be fewer than the selected lines.
  for (std::uint32_t i = 1; i <= infos.Selection.Nombre(); ++i) {
    std::uint32_t n = 0, n2 = 0;
    std::uint8_t g = 0, g2 = 0;
    if (!infos.RessourceDElement(infos.Selection.Element(i), n, g, n2, g2)) continue;
    // An element may give two resources, and the second wins when its number is not zero: with n =
    // 12 and n2 = 40, it is 40 that is added, with the kind g2. The number and the kind must come
    // from the same side.
    selection.emplace_back(n2 != 0 ? g2 : g, n2 != 0 ? n2 : n);
  }
  return genre;
}

// On the subjects list of a timetable work group with exactly one subject selected: that subject.
std::uint32_t creationMatiereSelectionnee() {
  TContexteFichesCours* k = ContexteFichesCours();
  if (k == nullptr || GenreAffichageCourant() != GenreAffichageMatieres) return 0;
  IAffichagesFichesCours& a = k->GetAffichages();
  if (!a.EstAffichageCourant("ZOK", "MAT", "LISTE") && !a.EstAffichageCourant("ZOKANNUEL", "MAT", "LISTE")) return 0;
  TypeInfosListe& infos = SelectionsParGenre()[GenreAffichageMatieres];
  if (!infos.RessourceDElement || infos.Selection.Nombre() != 1) return 0;
  std::uint32_t n = 0, n2 = 0;
  std::uint8_t g = 0, g2 = 0;
  // The first number is the subject; an element that cannot be translated gives 0, which the
  // caller takes as no subject.
  return infos.RessourceDElement(infos.Selection.Element(1), n, g, n2, g2) ? n : 0;
}

}  // namespace

// Opens the creation dialog, filled in from what is selected on the screen. A selected subject
// comes first; the selection of resources is examined only when there is none.
int OuvrirFicheCreationCours(TContexteDialoguesCours& contexte) {
  std::unique_ptr<TFicheCreation> fiche(TFicheCreation::Creer(contexte, ModeCreationCours));
  std::vector<std::pair<std::uint8_t, std::uint32_t>> selection;
  if (const std::uint32_t matiere = creationMatiereSelectionnee(); matiere != 0) {
    fiche->PreRemplirMatiere(matiere);
  } else if (const std::optional<std::uint8_t> genre = creationSelectionCourante(selection);
             genre && !fiche->PreRemplir(*genre, selection)) {
    // The dialog is dropped without being shown, and its destructor puts the sheet context back to
    // normal.
    return 2;
  }
  return fiche->Executer();
}

// Opens the dialog to merge the courses of the global course sheet. With no sheet or an empty one
// it returns 2, the cancelled result, without building the dialog.
int OuvrirFicheFusionCours(TContexteDialoguesCours& contexte) {
  TContexteFichesCours* k = ContexteFichesCours();
  if (k == nullptr || k->FicheGlobale == nullptr || k->FicheGlobale->EstVide()) return 2;
  std::vector<std::uint32_t> cours;
  // The numbers are copied into a list of their own, so the merge keeps its courses even if the
  // sheet changes later.
  k->FicheGlobale->Cours.VersTableauCardinal(cours);
  std::unique_ptr<TFicheCreation> fiche(TFicheCreation::Creer(contexte, ModeFusionCours));
  fiche->PreparerFusion(cours);
  return fiche->Executer();
}

}  // namespace brevanor
