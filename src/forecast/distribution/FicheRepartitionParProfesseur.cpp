/*
 * Lets the user pick teachers on the left, edit their wishes, and group, split, lock or assign
 * services on the right. Each edit follows one path: a list callback, button or filtered click
 * calls a method here, which may ask the user through Choix, calls the model, shows its Message on
 * failure, then runs Rafraichir to rebuild the lists from the model. The selections live in the
 * model and are put back into the lists at each refresh, with EnRafraichissement muting the
 * selection callbacks meanwhile. The end of the code registers the three distribution displays by
 * class name.
 */
#include "forecast/distribution/FicheRepartitionParProfesseur.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <stdexcept>

#include "app/application/ApplicationClientServeur.h"
#include "app/windows/ApplicationGraphique.h"
#include "app/windows/ApplicationZOK.h"
#include "forecast/distribution/CadreListeCoursServiceRepartition.h"
#include "forecast/distribution/FicheRepartiteur.h"
#include "forecast/distribution/models/RepartitionServices.h"
#include "forecast/distribution/FicheRepartitionEquipePedagogique.h"
#include "forecast/distribution/FicheRepartitionParDiscipline.h"
#include "engine/models/OutilsModelesCalcul.h"
#include "kernel/Traduire.h"
#include "model/courses/Professeurs.h"
#include "model/forecast/NiveauxPrevision.h"
#include "model/forecast/repartition/ApplicationRepartition.h"
#include "model/orders/ResultatParCode.h"
#include "model/forecast/repartition/ServicesRepartition.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Matieres.h"
#include "model/timetable/EmploiDuTemps.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Images.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/kit/models/FormatsTexte.h"
#include "ui/resources/ModificationsListes.h"

namespace brevanor {

namespace {

constexpr const char* frpClasse = "TFicheRepartitionParProfesseur";
constexpr int frpMarge = 3, frpDecalage = 2, frpTitre = 20, frpBouton = 26;

QString frpTexte(std::string_view cle) { return QString::fromStdString(TraduireOuCle(cle)); }

// The service list's columns: identifier, title and hint keys.
struct TColonneRegroupement {
  const char* Nom;
  const char* Titre;
  const char* Aide;
  int Largeur;
};
// The position in this table is the column number used everywhere else: it is compared with the
// ColRegroupement constants when painting and clicking, and passed to the model's Trier. Entries
// must therefore stay in the order of those constants. Disposer also reads the widths: below 40 a
// column is fixed, from 40 on it stretches.
constexpr TColonneRegroupement frpColonnes[] = {
    {"ColonneVide", "", "FicAffRepartitionParProfesseurHintCouleurRegroupment", 8},
    {"ColCodeDiscipline", "FicAffRepartitionParProfesseurDiscipline",
     "FicAffRepartitionParProfesseurHintDisciplineRegroupment", 70},
    {"ColServiceFacultatif", "FicAffRepartitionParProfesseurFacultative", "FicAffRepartitionParProfesseurHintORegroupment",
     32},
    {"ColDureeService", "FicAffRepartitionParProfesseurBesoins", "FicAffRepartitionParProfesseurHintBesoins", 90},
    {"ColLibelleMatiere", "FicAffRepartitionParProfesseurTitreMatiere",
     "FicAffRepartitionParProfesseurHintMatiereRegroupement", 110},
    {"ColNomClasse", "FicAffRepartitionParProfesseurClasse", "FicAffRepartitionParProfesseurHintClasseRegroupement",
     100},
    {"ColNomProfSouhaite", "FicAffRepartitionParProfesseurProfSouhaite",
     "FicAffRepartitionParProfesseurHintProfSouhaiteRegroupement", 110},
    {"ColNomProfAffecte", "FicAffRepartitionParProfesseurProfPropose",
     "FicAffRepartitionParProfesseurHintProfAffecteRegroupement", 110},
    {"ColServiceVerrouille", "", "FicAffRepartitionParProfesseurHintVerrouRegroupement", 24},
};
// Indexed by the ColProfesseur constants in Rafraichir and by the model's sort column in the sort
// callback, so the order counts here as well.
constexpr const char* frpColonnesProfs[] = {"ColProfNomEtPrenom", "ColProfDisci", "ColProfHSMax"};

// The group band's colours, one per group in turn.
constexpr TColor frpBandes[] = {0x0080C0FF, 0x00FFC080, 0x0080FF80, 0x00C080FF, 0x00FFFF80};
constexpr TColor frpSousLigne = 0x00EEF4F4, frpLigneTotal = 0x00D8E4E4, frpDiffere = 0x00808080;

// The kit's dialogs: a one-column choice list beside the display, the check box box of the
// shared list services, and the calculation window of the running program.
class TChoixRepartitionKit : public IChoixRepartitionParProfesseur {
 public:
  // The widget serves to place the choice list on screen, and the context is held by reference, so
  // both have to outlive this object. The display passes its service list as anchor.
  TChoixRepartitionKit(QWidget* ancre, TContexteApplication& contexte, std::int32_t numeroBase)
      : Ancre(ancre), Contexte(contexte), NumeroBase(numeroBase) {}
  bool ListeCours(const std::string& titre, std::uint32_t service, bool selection,
                  std::vector<std::uint32_t>& choix) override {
    // The base is looked up at each call instead of being kept, and a base that is not there
    // counts as a refusal by the user.
    TNetBase* base = Contexte.BaseExistante(NumeroBase);
    return base != nullptr && ExecuterListeCoursService(Contexte, base, service, selection, titre, choix);
  }
  // The result is read by the callers as a rank starting at 1, with 0 or less meaning that nothing
  // was chosen.
  std::int32_t Choisir(const std::string& titre, const std::vector<std::string>& textes) override {
    TChoixListe c;
    c.Legende = TraduireOuCle(titre);
    c.Annuler = TraduireOuCle("FicAffRepartitionParProfesseurAnnuler");
    c.NombreLignes = static_cast<std::int32_t>(textes.size());
    // The texts are captured by copy, so the column's callback does not depend on the caller's
    // vector. Its rows count from 0, and one outside the list gives an empty text.
    c.Colonnes.push_back({200, 0, MargeLigneChoix, [textes](std::int32_t r) {
                            return r >= 0 && r < static_cast<std::int32_t>(textes.size())
                                       ? textes[static_cast<std::size_t>(r)]
                                       : std::string();
                          }});
    // The choice is anchored to a strip 20 pixels high along the top of the anchor, in screen
    // coordinates.
    const QPoint coin = Ancre->mapToGlobal(QPoint(0, 0));
    return ExecuterChoixListe(c, TRect{coin.x(), coin.y(), coin.x() + Ancre->width(), coin.y() + 20}, nullptr);
  }
  bool ConfirmerAvecCase(const std::string& texte, const std::string& texteCase, bool& coche) override {
    return Kit.ConfirmationAvecCase(texte, texteCase, coche, true);
  }
  void LancerCalcul() override {
    // The application is asked for once the kit has both a context and an application; the order
    // of the tests matters because ApplicationKit() is dereferenced by the cast. An application of
    // another class gives null, and no calculation is started.
    auto* application = ContexteKit() != nullptr && EtatAffichages().Application != nullptr
                            ? dynamic_cast<TApplicationClientServeur*>(&ApplicationKit())
                            : nullptr;
    if (application == nullptr) return;
    const auto* graphique = dynamic_cast<const TApplicationClientServeurGraphique*>(application);
    (void)ExecuterFicheRepartiteur(*application, application->Contexte(), application->NumeroBasePrincipale(),
                                   &Run, graphique != nullptr ? graphique->SkinPrincipale() : nullptr);
  }

 private:
  QWidget* Ancre;
  TContexteApplication& Contexte;
  std::int32_t NumeroBase;
  TServicesModificationsListesKit Kit;
  // Kept as a member so that the same run object is handed to each calculation launched from this
  // display, rather than a new one each time.
  TRepartitionServices Run;
};

// The title rows of a list: row r shows the r-th key's text, bold and centred.
TPeintreCellule frpPeintreTitre(TBVSkinListe* liste, std::vector<const char*> cles) {
  // The keys are captured by copy and translated at each draw. A fixed row beyond the keys, such
  // as the creation row under the titles, is left to the list.
  return [liste, cles](TZoKCustomList*, int, int r, TListZoKDrawState, TRect& rect) {
    if (r < 0 || r >= static_cast<int>(cles.size()) || liste->Canevas() == nullptr) return;
    QPainter& p = *liste->Canevas();
    QFont f = p.font();
    f.setBold(true);
    p.setFont(f);
    DessinerTexteCellule(p, rect, frpMarge, frpDecalage, frpTexte(cles[static_cast<std::size_t>(r)]), DT_CENTER);
  };
}

// Common settings of the five lists: one title row, one sort level and rows 17 high. The options
// given here are a starting point, as Rafraichir sets them again according to the teachers
// selected.
TBVSkinListe* frpListe(QWidget* parent, bool multi) {
  auto* l = new TBVSkinListe(parent);
  l->SetFixedRows(1);
  l->SetNombreTris(1);
  if (TZoKStringList* interne = l->ListeInterne()) interne->SetDefaultRowHeight(17);
  l->SetZoKOptions(multi ? AvecMultiSelec : 0);
  l->SurAccederAuPremier = [](QWidget*, TListCoord) { return true; };
  l->SurAvancer = [](QWidget*, TListCoord) { return true; };
  return l;
}

}  // namespace

// The panel is the parent of the titles, lists, notes and buttons, so it has to be constructed
// before them. A choix passed in is used but not owned, and has to outlive the display; it
// replaces the kit's dialogs altogether, which allows the display to be driven without them.
TFicheRepartitionParProfesseur::TFicheRepartitionParProfesseur(TContexteApplication& contexte, std::int32_t numeroBase,
                                                               QWidget* parent, IChoixRepartitionParProfesseur* choix)
    : TFormAffichageZOK(parent),
      PanelRepartitionParProfesseur(new TBVSkinPanel(this)),
      TitreCaracteristiqueProf(new TBVSkinPanelTitre(PanelRepartitionParProfesseur)),
      TitreListeProfAAffecter(new TBVSkinPanelTitre(PanelRepartitionParProfesseur)),
      ListeDesProfesseurs(frpListe(PanelRepartitionParProfesseur, true)),
      ListeMatieres(frpListe(PanelRepartitionParProfesseur, true)),
      ListeNiveaux(frpListe(PanelRepartitionParProfesseur, true)),
      ListeProfsIncompatibles(frpListe(PanelRepartitionParProfesseur, true)),
      ListeRegroupement(frpListe(PanelRepartitionParProfesseur, true)),
      MemoMatiere(new TBVLabel(PanelRepartitionParProfesseur)),
      MemoNiveau(new TBVLabel(PanelRepartitionParProfesseur)),
      MemoProfesseur(new TBVLabel(PanelRepartitionParProfesseur)),
      BtnRegrouperPour1Prof(new TBVbsSkinButton(PanelRepartitionParProfesseur)),
      BtnRepartirSurPlusieursProfs(new TBVbsSkinButton(PanelRepartitionParProfesseur)),
      BtnEnleverduregroupement(new TBVbsSkinButton(PanelRepartitionParProfesseur)),
      BtnLancerAffectation(new TBVbsSkinButton(PanelRepartitionParProfesseur)),
      BtnValiderAffectation(new TBVbsSkinButton(PanelRepartitionParProfesseur)),
      Contexte(contexte),
      NumeroBase(numeroBase),
      Choix(choix),
      ModeleFiche(std::make_unique<TModeleRepartitionParProfesseur>(contexte, numeroBase)) {
  // The kit's dialogs are built in the body because they need the service list as anchor. ChoixKit
  // owns them and Choix merely points to them, so the remaining methods need not know which of the
  // two cases applies.
  if (Choix == nullptr) {
    ChoixKit = std::make_unique<TChoixRepartitionKit>(ListeRegroupement, contexte, numeroBase);
    Choix = ChoixKit.get();
  }
  resize(900, 520);
  PanelRepartitionParProfesseur->BevelOuter = bvNone;
  TitreCaracteristiqueProf->SetTypeTitre(TT_Principal);
  TitreListeProfAAffecter->SetTypeTitre(TT_Principal);
  TitreCaracteristiqueProf->SetCaption(frpTexte("FicAffRepartitionParProfesseurCaracteristiqueProf"));
  TitreListeProfAAffecter->SetCaption(frpTexte("FicAffRepartitionParProfesseurProfAAffecter"));
  for (TBVLabel* memo : {MemoMatiere, MemoNiveau, MemoProfesseur}) {
    memo->setWordWrap(true);
    memo->setAlignment(Qt::AlignCenter);
  }
  const std::pair<TBVbsSkinButton*, const char*> boutons[] = {
      {BtnRegrouperPour1Prof, "FicAffRepartitionParProfesseurRegrouper"},
      {BtnRepartirSurPlusieursProfs, "FicAffRepartitionParProfesseurRepartir"},
      {BtnEnleverduregroupement, "FicAffRepartitionParProfesseurEnlever"},
      {BtnLancerAffectation, "FicAffRepartitionParProfesseurLancer"},
      {BtnValiderAffectation, "FicAffRepartitionParProfesseurValider"}};
  for (const auto& [bouton, cle] : boutons) bouton->SetCaption(frpTexte(cle));
  // Named as the Edit menu's rules find them.
  BtnRegrouperPour1Prof->setObjectName("BtnRegrouperPour1Prof");
  BtnRepartirSurPlusieursProfs->setObjectName("BtnRepartirSurPlusieursProfs");
  BtnEnleverduregroupement->setObjectName("BtnEnleverduregroupement");
  BtnLancerAffectation->setObjectName("BtnLancerAffectation");
  BtnValiderAffectation->setObjectName("BtnValiderAffectation");
  BtnRegrouperPour1Prof->OnClick = [this](QWidget*) { Regrouper(); };
  BtnRepartirSurPlusieursProfs->OnClick = [this](QWidget*) { Repartir(); };
  BtnEnleverduregroupement->OnClick = [this](QWidget*) { Enlever(); };
  BtnLancerAffectation->OnClick = [this](QWidget*) { Lancer(); };
  BtnValiderAffectation->OnClick = [this](QWidget*) { Valider(); };
  ConstruireListes();
}

TFicheRepartitionParProfesseur::~TFicheRepartitionParProfesseur() = default;

QWidget* TFicheRepartitionParProfesseur::ControlePrincipal() { return PanelRepartitionParProfesseur; }

// Wires the lists once; later refreshes change rows, options and widths but not these callbacks.
// The painters read the model's vectors by rank, and the edit callbacks hand continuer back as
// false because the change is made through the dialogs and followed by a rebuild of the rows.
void TFicheRepartitionParProfesseur::ConstruireListes() {
  // The teacher list: selecting teachers fills the left lists; the discipline and the allowed
  // overtime are edited in their cells.
  const std::pair<const char*, const char*> titresProfs[] = {
      {"FicAffRepartitionParProfesseurNom", "FicAffRepartitionParProfesseurHintNomProf"},
      {"FicAffRepartitionParProfesseurDis", "FicAffRepartitionParProfesseurHintDisciplineProf"},
      {"FicAffRepartitionParProfesseurHSMax", "FicAffRepartitionParProfesseurHintHSMaxProf"}};
  for (std::int32_t c = 0; c < 3; ++c)
    ListeDesProfesseurs->AjouterColonne(
        frpColonnesProfs[c], c == 0 ? 130 : 50, TraduireOuCle(titresProfs[c].first),
        [this, c](TZoKCustomList*, int, int, bool& continuer, TypeToucheDeValidation&) {
          continuer = false;
          EditerProfesseur(c);
        },
        [this, c](TZoKCustomList*, int, int r, TListZoKDrawState, TRect& rect) {
          const auto& lignes = ModeleFiche->Professeurs;
          const int rang = r - ListeDesProfesseurs->FixedRows();
          if (rang < 0 || rang >= static_cast<int>(lignes.size())) return;
          const auto& l = lignes[static_cast<std::size_t>(rang)];
          PeindreTexte(*ListeDesProfesseurs, r, rect,
                       c == 0 ? l.TexteNom : c == 1 ? l.TexteDiscipline : l.TexteHSMax, true);
        },
        {}, frpPeintreTitre(ListeDesProfesseurs, {titresProfs[c].first}));
  ListeDesProfesseurs->SurRequeteModification = [](QWidget*, TListCoord) { return true; };
  ListeDesProfesseurs->SurSelection = [this](QWidget*) {
    // Rafraichir clears the selection and selects line by line. Without the flag each of those
    // steps would call LireSelectionProfesseurs, which itself ends in Rafraichir.
    if (!EnRafraichissement) LireSelectionProfesseurs();
  };
  ListeDesProfesseurs->SurTrierColonnes = [this](QWidget*, TypeTrisChanges) {
    // The list knows its sort column by name, the model by number, so the name is searched in the
    // table. A name found nowhere leaves the order as it was, and the display is simply refreshed.
    const std::string nom = ListeDesProfesseurs->GetColonneTri(1);
    for (std::int32_t c = 0; c < 3; ++c)
      if (nom == frpColonnesProfs[c]) ModeleFiche->TrierProfesseurs(c);
    Rafraichir();
  };

  // The subjects, the levels and the incompatible teachers: column "1" edited, a creation
  // row adding, the delete key taking the selected rows off.
  const auto gauche = [this](TBVSkinListe& liste, std::vector<std::pair<const char*, int>> colonnes,
                             bool deuxTitres = false) {
    for (std::int32_t c = 0; c < static_cast<std::int32_t>(colonnes.size()); ++c)
      liste.AjouterColonne(
          std::to_string(c + 1), colonnes[static_cast<std::size_t>(c)].second,
          TraduireOuCle(colonnes[static_cast<std::size_t>(c)].first),
          [this, &liste, c](TZoKCustomList*, int, int r, bool& continuer, TypeToucheDeValidation&) {
            continuer = false;
            // The importance column of the subjects is left out here because eventFilter already
            // answers its click; handling it twice would toggle the importance and toggle it back.
            if (&liste != ListeMatieres || c != 0) EditerGauche(liste, c, r);
          },
          [this, &liste, c](TZoKCustomList*, int, int r, TListZoKDrawState, TRect& rect) {
            // FixedRows includes the creation row as well as the titles. With one title and
            // teachers selected it is 2, so the first subject is on row 2 and rank 0.
            const int rang = r - liste.FixedRows();
            std::string texte;
            bool premiere = true;
            if (&liste == ListeMatieres && rang >= 0 && rang < static_cast<int>(ModeleFiche->Matieres.size())) {
              const auto& l = ModeleFiche->Matieres[static_cast<std::size_t>(rang)];
              texte = c == 0 ? l.TexteImportance : l.TexteMatiere;
              // False draws the text in grey: the entry does not hold for all the selected
              // teachers.
              premiere = l.Commune;
            } else if (&liste == ListeNiveaux && rang >= 0 && rang < static_cast<int>(ModeleFiche->Niveaux.size())) {
              const auto& l = ModeleFiche->Niveaux[static_cast<std::size_t>(rang)];
              texte = c == 0 ? l.TexteOrdre : c == 1 ? l.TexteNiveau : l.TexteMax;
              premiere = l.Commune;
            } else if (&liste == ListeProfsIncompatibles && rang >= 0 &&
                       rang < static_cast<int>(ModeleFiche->Incompatibles.size())) {
              const auto& l = ModeleFiche->Incompatibles[static_cast<std::size_t>(rang)];
              texte = l.TexteNom;
              // The incompatible teachers carry a count instead of a flag. With three teachers
              // selected, an entry with Nombre 2 is grey and one with Nombre 3 has the normal
              // colour.
              premiere = l.Nombre == ModeleFiche->ProfesseursSelectionnes.size();
            } else {
              return;
            }
            PeindreTexte(liste, r, rect, texte, premiere);
          },
          {},
          frpPeintreTitre(&liste, deuxTitres ? std::vector<const char*>{"FicAffRepartitionParProfesseurTitreProfesseur",
                                                                        colonnes[static_cast<std::size_t>(c)].first}
                                             : std::vector<const char*>{colonnes[static_cast<std::size_t>(c)].first}));
    liste.SurCreation = [this, &liste](QWidget*) {
      // AjouterGauche has already changed the model and refreshed the list, so false is returned
      // rather than leaving a row to be created.
      AjouterGauche(liste);
      return false;
    };
    liste.SurSuppression = [this, &liste](QWidget*) { SupprimerGauche(liste); };
    liste.SurRequeteModification = [](QWidget*, TListCoord) { return true; };
  };
  gauche(*ListeMatieres, {{"", 22}, {"FicAffRepartitionParProfesseurTitreMatieres", 150}});
  gauche(*ListeNiveaux, {{"FicAffRepartitionParProfesseurPrioriteNiveaux", 30},
                         {"FicAffRepartitionParProfesseurTitreNiveaux", 110},
                         {"FicAffRepartitionParProfesseurTitreMaxClasses", 40}});
  // This list has a general title above its column title; painters and Rafraichir both count on
  // two title rows here.
  ListeProfsIncompatibles->SetFixedRows(2);
  gauche(*ListeProfsIncompatibles, {{"FicAffRepartitionParProfesseurTitreincompatible", 180}}, true);

  // The services.
  TBVSkinListe& l = *ListeRegroupement;
  for (std::int32_t c = 0; c < static_cast<std::int32_t>(std::size(frpColonnes)); ++c)
    l.AjouterColonne(
        frpColonnes[c].Nom, frpColonnes[c].Largeur, TraduireOuCle(frpColonnes[c].Titre),
        [this, c](TZoKCustomList*, int, int r, bool& continuer, TypeToucheDeValidation&) {
          continuer = false;
          // Columns that answer a single click are excluded, otherwise the same gesture could run
          // CliquerCellule from here and from eventFilter.
          if (const TLigneRegroupementRepartition* ligne = LigneDe(r); ligne != nullptr && !ColonneAuClic(c)) {
            const TLigneRegroupementRepartition copie = *ligne;  // the rows are rebuilt by the edit
            CliquerCellule(c, copie);
          }
        },
        [this, c](TZoKCustomList*, int, int r, TListZoKDrawState, TRect& rect) { PeindreRegroupement(c, r, rect); },
        {},
        c == ColRegroupementVerrou
            ? TPeintreCellule([this](TZoKCustomList*, int, int r, TListZoKDrawState, TRect& rect) {
                if (r == 0 && ListeRegroupement->Canevas() != nullptr)
                  DessinerImageCentree(ImageParNom("VerrouRouge"), *ListeRegroupement->Canevas(), rect);
              })
            : frpPeintreTitre(&l, {frpColonnes[c].Titre}));
  // The requirement, the group's opening and the lock answer a single click; the lock
  // column's title is its picture.
  l.ListeInterne()->installEventFilter(this);
  ListeMatieres->ListeInterne()->installEventFilter(this);
  l.SurSelection = [this](QWidget*) {
    if (!EnRafraichissement) LireSelectionServices();
  };
  l.SurRequeteModification = [](QWidget*, TListCoord) { return true; };
  l.SurTrierColonnes = [this](QWidget*, TypeTrisChanges) {
    const std::string nom = ListeRegroupement->GetColonneTri(1);
    for (std::int32_t c = 0; c < static_cast<std::int32_t>(std::size(frpColonnes)); ++c)
      if (nom == frpColonnes[c].Nom) ModeleFiche->Trier(c);
    Rafraichir();
  };
  l.SurAccederInfoFantome = [this](QWidget*, int c, int r) {
    const TLigneRegroupementRepartition* ligne = LigneDe(r);
    // The hint is limited to the lock column, recognised by its name so that it follows the column
    // wherever it is displayed. Title rows have no line and give an empty hint.
    if (ligne == nullptr || ListeRegroupement->GetNomColonneAffichee(c + 1) != "ColServiceVerrouille") return QString();
    return QString::fromStdString(InfoCauseEchec(*ligne));
  };
}

// Shared by the edit callback and the event filter, which use it in opposite senses: a column
// listed here is handled on release of the button, any other through the list's edit callback.
bool TFicheRepartitionParProfesseur::ColonneAuClic(std::int32_t colonne) {
  return colonne == ColRegroupementFacultatif || colonne == ColRegroupementMatiere || colonne == ColRegroupementVerrou;
}

// Adds single-click actions to two lists without consuming the event: whatever is found, the
// release goes on to the base class, so the list finishes its own selection handling.
bool TFicheRepartitionParProfesseur::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() != QEvent::MouseButtonRelease || static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton)
    return TFormAffichageZOK::eventFilter(objet, e);
  const QPoint point = static_cast<QMouseEvent*>(e)->position().toPoint();
  for (TBVSkinListe* liste : {ListeRegroupement, ListeMatieres}) {
    if (objet != liste->ListeInterne()) continue;
    // The cell gives the row, the name gives the column. Names are compared instead of positions
    // because they are what the column tables are keyed on.
    const TListCoord cellule = liste->CelluleAuPoint(point.x(), point.y(), liste->CalculerInfosDessin());
    const std::string nom = liste->NomColonneEnX(point.x());
    // Titles and the creation row are not data rows; a click there starts none of these actions.
    if (cellule.Y < liste->FixedRows()) break;
    if (liste == ListeMatieres) {
      // Within 20 pixels of the importance column's left edge.
      if (nom == "1" && point.x() - liste->XColonneNommee("1") < 20) {
        // After the selection this press made, the list's own handling ends first.
        QMetaObject::invokeMethod(this, [this, r = cellule.Y] { EditerGauche(*ListeMatieres, 0, r); }, Qt::QueuedConnection);
      }
      break;
    }
    for (std::int32_t c = 0; c < static_cast<std::int32_t>(std::size(frpColonnes)); ++c)
      if (nom == frpColonnes[c].Nom && ColonneAuClic(c))
        if (const TLigneRegroupementRepartition* ligne = LigneDe(cellule.Y)) {
          // The line is copied because the call is queued: by the time it runs, a selection or
          // refresh may have rebuilt the model's rows and left a pointer into the old vector
          // dangling. Qt drops the queued call if the display is destroyed first.
          const TLigneRegroupementRepartition copie = *ligne;
          QMetaObject::invokeMethod(this, [this, c, copie] { CliquerCellule(c, copie); }, Qt::QueuedConnection);
        }
    break;
  }
  return TFormAffichageZOK::eventFilter(objet, e);
}

// The button and the group opener are added on the first entry and kept for later ones, hence the
// test on BoutonCumuls; without it each return to the display would add another button. Entre is
// set first because Rafraichir does nothing while it is false.
void TFicheRepartitionParProfesseur::Entrer() {
  Entre = true;
  if (BoutonCumuls == nullptr) {
    // The total lines' picture button of the service list, and its button that opens every group.
    BoutonCumuls = ListeRegroupement->AjouterBouton(true, 0);
    BoutonCumuls->setObjectName("CumulSans");
    BoutonCumuls->ChargerImageBouton("CumulSans");
    BoutonCumuls->OnClick = [this] { BasculerCumuls(); };
    ListeRegroupement->SetAvecBoutonDeploiement(true);
    ListeRegroupement->OnBoutonDeploiementClick = [this](QWidget*) {
      // The flag changes what the model produces, so the model has to recompute before the lists
      // are rebuilt. Rafraichir alone would show the same rows again.
      ModeleFiche->TousOuverts = !ModeleFiche->TousOuverts;
      ModeleFiche->Actualiser();
      Rafraichir();
    };
  }
  ModeleFiche->Actualiser();
  Rafraichir();
}

void TFicheRepartitionParProfesseur::BasculerCumuls() {
  ModeleFiche->AvecCumuls = !ModeleFiche->AvecCumuls;
  ModeleFiche->Actualiser();
  Rafraichir();
}

// Emptying the rows makes LigneDe return null, so the service list paints nothing and ignores
// clicks until the next Entrer. The teachers and services selected are not cleared here and can be
// shown again then.
void TFicheRepartitionParProfesseur::Sortir() {
  Entre = false;
  ModeleFiche->Lignes.clear();
}

void TFicheRepartitionParProfesseur::Actualiser(std::uint8_t) {
  ModeleFiche->Actualiser();
  Rafraichir();
}

void TFicheRepartitionParProfesseur::Placer(const TInfosDisposition& disposition, QSize taille,
                                            const TRect& rectangle) {
  // Disposer reads the panel's size, so it has to follow the base class's placing.
  TFormAffichageZOK::Placer(disposition, taille, rectangle);
  Disposer();
}

// Converts a list row, titles included, to a model line: with one title row, row 1 is rank 0.
// Titles and rows past the end give null. The pointer goes into the model's vector and holds until
// the rows are next rebuilt, so callers that edit take a copy first.
const TLigneRegroupementRepartition* TFicheRepartitionParProfesseur::LigneDe(int ligne) const {
  const int rang = ligne - ListeRegroupement->FixedRows();
  const auto& lignes = ModeleFiche->Lignes;
  return rang >= 0 && rang < static_cast<int>(lignes.size()) ? &lignes[static_cast<std::size_t>(rang)] : nullptr;
}

// Rebuilds the whole display from the model without recomputing it; callers whose change needs it
// run the model's Actualiser beforehand. It can be called before the first Entrer or after Sortir,
// and then does nothing.
void TFicheRepartitionParProfesseur::Rafraichir() {
  if (!Entre) return;
  // Held until the very end, since clearing, selecting and resizing all touch the lists whose
  // callbacks test it.
  EnRafraichissement = true;
  const TModeleRepartitionParProfesseur& m = *ModeleFiche;
  ListeDesProfesseurs->SetZoKOptions(AvecMultiSelec | AvecModification);
  ListeDesProfesseurs->SetColonneModifiable(frpColonnesProfs[ColProfesseurDiscipline], true);
  ListeDesProfesseurs->SetColonneModifiable(frpColonnesProfs[ColProfesseurHSMax], true);
  ListeDesProfesseurs->InitialiserLignes(static_cast<int>(m.Professeurs.size()), 2, 0);
  ListeDesProfesseurs->ViderSelection();
  for (std::size_t i = 0; i < m.Professeurs.size(); ++i)
    if (std::find(m.ProfesseursSelectionnes.begin(), m.ProfesseursSelectionnes.end(), m.Professeurs[i].Professeur) !=
        m.ProfesseursSelectionnes.end())
      ListeDesProfesseurs->SelectionnerLigne(static_cast<int>(i) + 1);
  const bool avecProfs = !m.ProfesseursSelectionnes.empty();
  for (TBVSkinListe* liste : {ListeMatieres, ListeNiveaux, ListeProfsIncompatibles}) {
    // Below the titles, the creation row while teachers are selected.
    const int fixes = (liste == ListeProfsIncompatibles ? 2 : 1) + (avecProfs ? 1 : 0);
    // The row count is first raised to at least one more than the fixed rows, so that the fixed
    // rows stay below it when their number grows. With teachers selected, the incompatible list
    // has 2 + 1 fixed rows and thus at least 4 rows at this point.
    liste->SetRowCount(std::max(liste->RowCount(), fixes + 1));
    liste->SetFixedRows(fixes);
    liste->SetZoKOptions(avecProfs ? (AvecMultiSelec | AvecCreation | AvecSuppression | AvecModification) : 0);
    // Among the three lists, the levels alone have cells to edit: their priority in "1" and their
    // maximum in "3". The importance of a subject goes through the click filter instead.
    for (const char* c : {"1", "3"}) liste->SetColonneModifiable(c, avecProfs && liste == ListeNiveaux);
  }
  ListeMatieres->InitialiserLignes(static_cast<int>(m.Matieres.size()), 2, 0);
  ListeNiveaux->InitialiserLignes(static_cast<int>(m.Niveaux.size()), 2, 0);
  ListeProfsIncompatibles->InitialiserLignes(static_cast<int>(m.Incompatibles.size()), 2, 0);
  // A note appears when the model gives it a text. It is raised because it lies over its list, a
  // sibling widget that could otherwise cover it.
  for (const auto& [memo, texte] : {std::pair{MemoMatiere, &m.MemoMatiere}, std::pair{MemoNiveau, &m.MemoNiveau},
                                    std::pair{MemoProfesseur, &m.MemoProfesseur}}) {
    memo->SetCaption(QString::fromStdString(*texte));
    memo->setVisible(!texte->empty());
    memo->raise();
  }
  TBVSkinListe& l = *ListeRegroupement;
  l.SetZoKOptions(AvecMultiSelec | AvecModification);
  for (const TColonneRegroupement& c : frpColonnes) l.SetColonneModifiable(c.Nom, true);
  l.InitialiserLignes(static_cast<int>(m.Lignes.size()), 2, 0);
  l.ViderSelection();
  // Total lines have service 0 and are passed over. Services in the selection that have no line at
  // present stay in the model's set.
  for (std::size_t i = 0; i < m.Lignes.size(); ++i)
    if (m.Lignes[i].Service != 0 && m.Selection.contains(m.Lignes[i].Service)) l.SelectionnerLigne(static_cast<int>(i) + 1);
  BtnRegrouperPour1Prof->setEnabled(m.PeutRegrouper());
  BtnRepartirSurPlusieursProfs->setEnabled(m.PeutRepartir());
  BtnEnleverduregroupement->setEnabled(m.PeutEnlever());
  // Publishes on the widget whether services are selected. LireSelectionServices sets the same
  // property, so it stays right after a refresh and after a plain selection.
  setProperty("SelectionRegroupements", !m.Selection.empty());
  if (BoutonCumuls != nullptr)
    BoutonCumuls->setToolTip(frpTexte(m.AvecCumuls ? "FicAffRepartitionParProfesseurMasquerLignesCumul"
                                                   : "FicAffRepartitionParProfesseurAfficherLignesCumul"));
  Disposer();
  for (TBVSkinListe* liste : {ListeDesProfesseurs, ListeMatieres, ListeNiveaux, ListeProfsIncompatibles, ListeRegroupement})
    liste->Invalidate();
  EnRafraichissement = false;
}

// The list's selection replaces the model's as a whole, and an empty one clears it. The left lists
// and the notes depend on these teachers, so the model recomputes and everything is rebuilt; the
// rebuild then selects the same lines again under the flag.
void TFicheRepartitionParProfesseur::LireSelectionProfesseurs() {
  std::vector<std::uint32_t> profs;
  for (int i = 1; i <= ListeDesProfesseurs->NombreLignesSelectionnees(); ++i) {
    const int rang = static_cast<int>(ListeDesProfesseurs->LigneSelectionnee(i)) - 1;
    if (rang >= 0 && rang < static_cast<int>(ModeleFiche->Professeurs.size()))
      profs.push_back(ModeleFiche->Professeurs[static_cast<std::size_t>(rang)].Professeur);
  }
  ModeleFiche->ProfesseursSelectionnes = profs;
  ModeleFiche->Actualiser();
  Rafraichir();
}

// Updates the model's set and the buttons without rebuilding the rows, which would disturb the
// selection the user is still making.
void TFicheRepartitionParProfesseur::LireSelectionServices() {
  ModeleFiche->Selection.clear();
  for (int i = 1; i <= ListeRegroupement->NombreLignesSelectionnees(); ++i)
    if (const TLigneRegroupementRepartition* r =
            LigneDe(static_cast<int>(ListeRegroupement->LigneSelectionnee(i)) - 1 + ListeRegroupement->FixedRows());
        r != nullptr && r->Service != 0)
      ModeleFiche->Selection.insert(r->Service);
  const TModeleRepartitionParProfesseur& m = *ModeleFiche;
  BtnRegrouperPour1Prof->setEnabled(m.PeutRegrouper());
  BtnRepartirSurPlusieursProfs->setEnabled(m.PeutRepartir());
  BtnEnleverduregroupement->setEnabled(m.PeutEnlever());
  setProperty("SelectionRegroupements", !m.Selection.empty());
}

// The two arrays run in parallel, as the caption of button i comes from key i. The captions are
// set again at each layout, so a button that was shortened gets its full text back once there is
// room.
void TFicheRepartitionParProfesseur::PlacerBoutons(int gauche, int haut, int largeur) {
  TBVbsSkinButton* const boutons[] = {BtnRegrouperPour1Prof, BtnRepartirSurPlusieursProfs, BtnEnleverduregroupement,
                                      BtnLancerAffectation, BtnValiderAffectation};
  const char* const cles[] = {"FicAffRepartitionParProfesseurRegrouper", "FicAffRepartitionParProfesseurRepartir",
                              "FicAffRepartitionParProfesseurEnlever", "FicAffRepartitionParProfesseurLancer",
                              "FicAffRepartitionParProfesseurValider"};
  // A width of 566 gives a step of 113 and buttons 109 wide with a gap of 4. What the division
  // leaves over, here 1 pixel, stays free on the right.
  const int pas = std::max(0, largeur) / 5;
  for (int i = 0; i < 5; ++i) {
    TBVbsSkinButton* b = boutons[i];
    b->setGeometry(gauche + i * pas, haut, std::max(0, pas - 4), frpBouton);
    // The first four show their short text when their full one does not fit.
    if (i < 4) {
      const QString complet = frpTexte(cles[i]);
      // The button has already been given its new width, on which the test depends. At 109 wide, a
      // text of 97 still fits with its 12 pixels of room, and one of 98 switches to the short key,
      // named after the full one with "Court" added.
      const bool court = b->fontMetrics().horizontalAdvance(complet) + 12 > b->width();
      b->SetCaption(court ? frpTexte(std::string(cles[i]) + "Court") : complet);
    }
  }
}

// Recomputes all positions from the panel's present size. It is called on placing and at the end
// of each refresh, because the notes depend on the number of fixed rows, which changes with the
// teachers selected.
void TFicheRepartitionParProfesseur::Disposer() {
  const int largeur = PanelRepartitionParProfesseur->width(), hauteur = PanelRepartitionParProfesseur->height();
  // The left block stops growing at 330. A panel 900 wide gives min(330, 360) = 330 and leaves 566
  // on the right after the gap of 4; one 600 wide gives 240 and 356.
  const int gauche = std::min(330, largeur * 2 / 5), droite = largeur - gauche - 4;
  TitreCaracteristiqueProf->setGeometry(0, 0, gauche, frpTitre);
  TitreListeProfAAffecter->setGeometry(gauche + 4, 0, droite, frpTitre);
  // The teacher list takes two fifths of the left block, the three other lists share the rest.
  const int reste = std::max(0, hauteur - frpTitre);
  // For a height of 520, 500 remain below the title: 200 for the teachers and 100 for each of the
  // three lists, whose blocks start at 220, 320 and 420.
  const int hProfs = reste * 2 / 5, hAutre = (reste - hProfs) / 3;
  ListeDesProfesseurs->setGeometry(0, frpTitre, gauche, hProfs);
  const std::pair<TBVSkinListe*, TBVLabel*> blocs[] = {
      {ListeMatieres, MemoMatiere}, {ListeNiveaux, MemoNiveau}, {ListeProfsIncompatibles, MemoProfesseur}};
  for (int i = 0; i < 3; ++i) {
    const int haut = frpTitre + hProfs + i * hAutre;
    blocs[i].first->setGeometry(0, haut + 2, gauche, std::max(0, hAutre - 2));
    // The note covers the list below its title row.
    blocs[i].second->setGeometry(10, haut + 2 + 18 + 18 * blocs[i].first->FixedRows(), std::max(0, gauche - 20), 40);
  }
  const int hListe = std::max(0, hauteur - frpTitre - frpBouton - 8);
  ListeRegroupement->setGeometry(gauche + 4, frpTitre, droite, hListe);
  // The text columns share what the band, requirement and lock columns leave, in proportion
  // to their designed widths.
  const int libre = std::max(0, droite - ListeRegroupement->LargeurNecessaireHorsColonnes());
  int fixes = 0, textes = 0;
  // Sums the designed widths in two groups. With the present table the columns below 40 make 8 +
  // 32 + 24 = 64 and the others 590.
  for (const TColonneRegroupement& c : frpColonnes) (c.Largeur < 40 ? fixes : textes) += c.Largeur;
  // With 359 pixels free, 295 are left for the text columns, so one designed at 70 gets 295 * 70 /
  // 590 = 35. When too little is left, even a negative amount, a text column still keeps 20 pixels
  // and the total may exceed the list.
  for (const TColonneRegroupement& c : frpColonnes)
    ListeRegroupement->SetLargeurColonneNommee(
        c.Nom, c.Largeur < 40 ? c.Largeur : std::max(20, (libre - fixes) * c.Largeur / std::max(1, textes)));
  PlacerBoutons(gauche + 4, frpTitre + hListe + 4, droite);
}

// Draws one cell of the left lists. premiereCouleur false switches the pen to grey, and the
// restore keeps that grey from reaching the following cells.
void TFicheRepartitionParProfesseur::PeindreTexte(TBVSkinListe& liste, int, TRect& rect, const std::string& texte,
                                                  bool premiereCouleur) {
  if (liste.Canevas() == nullptr) return;
  QPainter& p = *liste.Canevas();
  p.save();
  if (!premiereCouleur) p.setPen(VersQColor(frpDiffere));
  DessinerTexteCellule(p, rect, frpMarge, frpDecalage, QString::fromStdString(texte), 0);
  p.restore();
}

// Two kinds of lines share this painter. A line with service 0 is a total and places its figures
// according to the sort column; the others are drawn column by column, as pictures or text. Both
// ways out must restore the painter saved at the start.
void TFicheRepartitionParProfesseur::PeindreRegroupement(std::int32_t colonne, int ligne, TRect& rect) {
  const TLigneRegroupementRepartition* r = LigneDe(ligne);
  TBVSkinListe& l = *ListeRegroupement;
  if (r == nullptr || l.Canevas() == nullptr) return;
  QPainter& p = *l.Canevas();
  p.save();
  const bool total = r->Service == 0;
  const bool selectionnee = !total && ModeleFiche->Selection.contains(r->Service);
  // A parent service keeps the list's own background. Totals and the members of a group get a
  // fill, over which all texts are then drawn without background.
  if (total || !r->EstPere) p.fillRect(VersQRect(rect), VersQColor(total ? frpLigneTotal : frpSousLigne));
  const auto texte = [&](const std::string& t, int format = 0) {
    DessinerTexteCelluleSansFond(p, rect, frpMarge, frpDecalage, QString::fromStdString(t), format);
  };
  if (total) {
    // The total, the contribution and the gap over the columns after the duration; the sort
    // column's value in its own column.
    const std::int32_t tri = ModeleFiche->ColonneTri;
    // The gap normally goes under the proposed teacher. When the list is sorted by that column,
    // the sort value is there, so the gap moves to the wished teacher's column.
    const std::int32_t colonneEcart = tri == ColRegroupementProfAffecte ? ColRegroupementProfSouhaite : ColRegroupementProfAffecte;
    // Tested first, so the sort value wins its column and the figures that would collide move
    // aside. Sorted by duration, the duration column shows the value in bold and the sum goes
    // under the subject; sorted by class, the contribution is left out.
    if (colonne == tri && !r->TexteValeur.empty()) {
      QFont f = p.font();
      f.setBold(true);
      p.setFont(f);
      texte(r->TexteValeur);
    } else if (colonne == ColRegroupementDuree || (colonne == ColRegroupementMatiere && tri == ColRegroupementDuree)) {
      texte(r->TexteCumul);
    } else if (colonne == ColRegroupementClasses && tri != ColRegroupementClasses) {
      texte(r->TexteApport);
    } else if (colonne == colonneEcart) {
      if (r->EcartEnRouge) p.setPen(Qt::red);
      texte(r->TexteEcart);
    }
    p.restore();
    return;
  }
  switch (colonne) {
    case ColRegroupementVide:
      // Members of a group always carry its band, while the group's own line has it just when the
      // group is open. The colour is the group number modulo 5, so group 7 takes the third one and
      // groups 2 and 7 look alike.
      if (r->Groupe != 0 && (!r->EstPere || r->Service != r->Groupe || ModeleFiche->Ouverts.contains(r->Groupe)))
        p.fillRect(VersQRect(rect).adjusted(1, 0, -1, 0), VersQColor(frpBandes[r->Groupe % std::size(frpBandes)]));
      break;
    case ColRegroupementFacultatif:
      // The check marks a required service, the reverse of the Facultatif flag. A line without
      // discipline text shows no check in either case.
      if (!r->Facultatif && !r->TexteDiscipline.empty()) DessinerImageCentree(ImageParNom("CocheVerte"), p, rect);
      break;
    case ColRegroupementVerrou:
      if (!r->Verrou.empty()) DessinerImageCentree(ImageParNom(r->Verrou), p, rect);
      break;
    case ColRegroupementMatiere:
      // The group's own line with no subject text may show the opening picture in its place. The
      // service is read from the base to confirm that it has members; if it cannot be read or has
      // none, control falls through to the text, which is empty here.
      if (r->EstPere && r->TexteMatiere.empty() && r->Service == r->Groupe) {
        TNetBase* base = Contexte.BaseExistante(NumeroBase);
        TypeServiceRepartition s;
        if (base != nullptr && LireServiceRepartition(base, r->Service, s) && s.NombreDeFils > 0) {
          DessinerImageCentree(ImageParNom(selectionnee ? "DeployerPourLigneSelection" : "DeployerPourLigne"), p, rect);
          break;
        }
      }
      texte(r->TexteMatiere);
      break;
    case ColRegroupementDuree: texte(r->TexteDuree, static_cast<int>(DT_RIGHT)); break;
    default: texte(TexteDeColonne(*r, colonne));
  }
  p.restore();
}

// Shared by the wished, proposed and incompatible choices. It returns 0 for "nothing chosen" and
// the number of the empty teacher for "clear", two answers the callers must keep apart.
std::uint32_t TFicheRepartitionParProfesseur::ChoisirProfesseur(const char* titre) {
  TNetBase* base = Contexte.BaseExistante(NumeroBase);
  if (base == nullptr) return 0;
  // The empty teacher first (it clears), then the teachers in name order.
  std::vector<std::string> textes{TAccesProfesseurs::GetNom(base, TAccesProfesseurs::NumeroVide(base))};
  for (const auto& p : ModeleFiche->Professeurs) textes.push_back(p.TexteNom);
  const std::int32_t rang = Choix->Choisir(titre, textes);
  if (rang <= 0) return 0;
  if (rang == 1) return TAccesProfesseurs::NumeroVide(base);
  // Rank 1 is the empty teacher, so the model's teachers start at rank 2: rank 4 is
  // Professeurs[2]. This holds because the texts were added in the order of that vector.
  return ModeleFiche->Professeurs[static_cast<std::size_t>(rang - 2)].Professeur;
}

// Entry point for the edit callback and for the queued clicks. The line must be a copy of the
// caller's, since the model calls made here can rebuild the rows. Total lines are ignored.
void TFicheRepartitionParProfesseur::CliquerCellule(std::int32_t colonne, const TLigneRegroupementRepartition& ligne) {
  TModeleRepartitionParProfesseur& m = *ModeleFiche;
  if (ligne.Service == 0) return;
  // An edit works on the selection; a click outside it selects that row alone.
  if (!m.Selection.contains(ligne.Service)) m.Selection = {ligne.Service};
  bool fait = true;
  switch (colonne) {
    case ColRegroupementFacultatif: fait = m.BasculerRequise(ligne.Service); break;
    case ColRegroupementMatiere:
      // Opens or closes a group from its parent line; on a line showing a subject the click has no
      // effect beyond the selection. BasculerGroupe reports no result, so fait stays true.
      if (ligne.EstPere && ligne.TexteMatiere.empty()) m.BasculerGroupe(ligne.Groupe);
      break;
    // This and the next choices end in Apres themselves, hence the direct return: falling through
    // to the common end would refresh a second time.
    case ColRegroupementProfSouhaite: return ChoisirSouhaite();
    case ColRegroupementProfAffecte: return ChoisirPropose();
    case ColRegroupementDiscipline: return ChoisirDisciplineServices();
    case ColRegroupementVerrou: return Verrouiller();
    case ColRegroupementDuree: {
      std::vector<std::uint32_t> choix;
      (void)Choix->ListeCours("FicAffrepartitionParrofesseurDetailsDesCours", ligne.Service, false, choix);
      return;
    }
    default: return;
  }
  Apres(fait);
}

// Common end of the service edits. The refresh is run after a failure too, so that the lists show
// what the model really holds. A failure without a message stays silent.
void TFicheRepartitionParProfesseur::Apres(bool fait) {
  if (!fait && !ModeleFiche->Message.empty()) AfficherMessageDonnees(&Contexte, ModeleFiche->Message);
  Rafraichir();
}

void TFicheRepartitionParProfesseur::Regrouper() { Apres(ModeleFiche->Regrouper()); }
void TFicheRepartitionParProfesseur::Repartir() {
  // A group is dissolved; a plain service gives the courses the user checks to a new service.
  const std::uint32_t service = ModeleFiche->ServiceARepartir();
  if (service == 0) return Apres(ModeleFiche->Repartir());
  std::vector<std::uint32_t> choix;
  // Leaving the dialog and validating it with no course checked come to the same: the model is not
  // called.
  if (!Choix->ListeCours("FicAffrepartitionParrofesseurSelectionnerLesCours", service, true, choix) || choix.empty())
    return;
  Apres(ModeleFiche->SortirCours(choix));
}
void TFicheRepartitionParProfesseur::Enlever() { Apres(ModeleFiche->Enlever()); }
void TFicheRepartitionParProfesseur::Verrouiller() { Apres(ModeleFiche->Verrouiller()); }
void TFicheRepartitionParProfesseur::TransfererSouhaites() { Apres(ModeleFiche->TransfererSouhaites()); }
void TFicheRepartitionParProfesseur::AnnulerSouhaites() { Apres(ModeleFiche->AnnulerSouhaites()); }

// The calculation may have changed the proposed teachers in the base, so the model is read again
// before the lists are rebuilt. This is done whether or not a calculation was actually run.
void TFicheRepartitionParProfesseur::Lancer() {
  Choix->LancerCalcul();
  ModeleFiche->Actualiser();
  Rafraichir();
}

// The test against 0 lets the empty teacher through: choosing it is how a wish is removed.
void TFicheRepartitionParProfesseur::ChoisirSouhaite() {
  if (const std::uint32_t p = ChoisirProfesseur("FicAffRepartitionParProfesseurProfSouhaite"); p != 0)
    Apres(ModeleFiche->SouhaiterProfesseur(p));
}

void TFicheRepartitionParProfesseur::ChoisirPropose() {
  if (const std::uint32_t p = ChoisirProfesseur("FicAffRepartitionParProfesseurProfPropose"); p != 0)
    Apres(ModeleFiche->DonnerProfesseur(p));
}

// The numbers and names are filled side by side, so the rank chosen among the names finds the
// number at the same place. 0 means that no discipline was chosen or that no base is open.
std::uint32_t TFicheRepartitionParProfesseur::ChoisirUneDiscipline() {
  TNetBase* base = Contexte.BaseExistante(NumeroBase);
  if (base == nullptr) return 0;
  std::vector<std::uint32_t> disciplines;
  std::vector<std::string> textes;
  (void)TDiscipline::PourChaque(base, 3, [&](std::uint32_t n, const TypeDiscipline&) {
    disciplines.push_back(n);
    textes.push_back(TDiscipline::GetNom(base, n));
    return false;
  });
  const std::int32_t rang = Choix->Choisir("FicAffRepartitionParProfesseurDisciplines", textes);
  return rang > 0 ? disciplines[static_cast<std::size_t>(rang - 1)] : 0;
}

void TFicheRepartitionParProfesseur::ChoisirDisciplineServices() {
  if (const std::uint32_t d = ChoisirUneDiscipline(); d != 0) Apres(ModeleFiche->ChoisirDisciplineServices(d));
}

// The change applies to all the selected teachers, not just to the line edited, so it needs at
// least one selected. The name column has no editor and returns.
void TFicheRepartitionParProfesseur::EditerProfesseur(std::int32_t colonne) {
  TModeleRepartitionParProfesseur& m = *ModeleFiche;
  TNetBase* base = Contexte.BaseExistante(NumeroBase);
  if (base == nullptr || m.ProfesseursSelectionnes.empty()) return;
  bool fait = true;
  if (colonne == ColProfesseurHSMax) {
    const std::int32_t rang = Choix->Choisir("FicAffRepartitionParProfesseurHSMax", m.ChoixHeuresSupplementaires());
    if (rang <= 0) return;
    // The rank goes to the model as it is, because the model supplied the texts and knows what
    // each one stands for.
    fait = m.ChoisirHeuresSupplementaires(rang);
  } else if (colonne == ColProfesseurDiscipline) {
    const std::uint32_t d = ChoisirUneDiscipline();
    if (d == 0) return;
    fait = m.ChoisirDiscipline(d);
  } else {
    return;
  }
  if (!fait && !m.Message.empty()) AfficherMessageDonnees(&Contexte, m.Message);
  Rafraichir();
}

// Edits one cell of the subjects or the levels; other cells, titles and the creation row return
// without a refresh. The subject or level number is read from the line before any dialog is
// opened.
void TFicheRepartitionParProfesseur::EditerGauche(TBVSkinListe& liste, std::int32_t colonne, int ligne) {
  TModeleRepartitionParProfesseur& m = *ModeleFiche;
  const int rang = ligne - liste.FixedRows();
  bool fait = true;
  if (&liste == ListeMatieres && colonne == 0 && rang >= 0 && rang < static_cast<int>(m.Matieres.size())) {
    fait = m.BasculerImportance(m.Matieres[static_cast<std::size_t>(rang)].Matiere);
  } else if (&liste == ListeNiveaux && rang >= 0 && rang < static_cast<int>(m.Niveaux.size())) {
    const std::uint32_t niveau = m.Niveaux[static_cast<std::size_t>(rang)].Niveau;
    if (colonne == 0) {
      const std::int32_t ordre = Choix->Choisir("FicAffRepartitionParProfesseurTitrePriorite", m.ChoixOrdresNiveau());
      if (ordre <= 0) return;
      fait = m.ChoisirOrdreNiveau(niveau, static_cast<std::uint32_t>(ordre));
    } else if (colonne == 2) {
      // The maximum typed in its cell as a whole number.
      QString texte = QString::fromStdString(m.Niveaux[static_cast<std::size_t>(rang)].TexteMax);
      TypeToucheDeValidation touche = tvAucune;
      // The cell editor needs the column's displayed position, so it is looked up from the name
      // "3" rather than assumed.
      const int c = liste.NumeroColonneAffichee(liste.GetRangColonneNommee("3"));
      if (liste.ListeInterne() == nullptr ||
          !EditerCelluleTexte(liste.ListeInterne(), 0, c, ligne, 3, true, false, nullptr, touche, texte))
        return;
      bool nombre = false;
      // An empty entry counts as 0. " 12 " is trimmed and gives 12, while "abc" or "-1" fails the
      // conversion and leaves the maximum unchanged.
      const unsigned valeur = texte.trimmed().isEmpty() ? 0u : texte.trimmed().toUInt(&nombre);
      if (!texte.trimmed().isEmpty() && !nombre) return;
      fait = m.ChoisirMaxClassesNiveau(niveau, valeur);
    } else {
      return;
    }
  } else {
    return;
  }
  if (!fait && !m.Message.empty()) AfficherMessageDonnees(&Contexte, m.Message);
  Rafraichir();
}

// Called from the creation row, which exists while teachers are selected; the test repeats that
// condition because the addition applies to them. Each branch offers the whole list and returns
// untouched when nothing is chosen.
void TFicheRepartitionParProfesseur::AjouterGauche(TBVSkinListe& liste) {
  TModeleRepartitionParProfesseur& m = *ModeleFiche;
  TNetBase* base = Contexte.BaseExistante(NumeroBase);
  if (base == nullptr || m.ProfesseursSelectionnes.empty()) return;
  bool fait = true;
  if (&liste == ListeMatieres) {
    std::vector<std::pair<std::string, std::uint32_t>> matieres;
    (void)TMatiere::PourChaque(base, 3, [&](std::uint32_t n, const TypeMatiere&) {
      // The empty subject is left out, as there would be nothing to add. Text and number stay
      // together in one pair, so the rank chosen leads back to the right number.
      if (n != TMatiere::NumeroVide(base)) matieres.emplace_back(TMatiere::LibelleDe(base, n), n);
      return false;
    });
    std::vector<std::string> textes;
    for (const auto& [t, n] : matieres) textes.push_back(t);
    const std::int32_t rang = Choix->Choisir("FicAffRepartitionParProfesseurTitreMatieres", textes);
    if (rang <= 0) return;
    fait = m.AjouterMatieres({matieres[static_cast<std::size_t>(rang - 1)].second});
  } else if (&liste == ListeNiveaux) {
    std::vector<std::uint32_t> niveaux;
    std::vector<std::string> textes;
    // The loop condition also declares n: lines are read from 1 until one gives level 0, which
    // ends the list.
    for (std::uint32_t ligneNiveau = 1; const std::uint32_t n = NiveauDeLigne(base, ligneNiveau); ++ligneNiveau) {
      niveaux.push_back(n);
      textes.push_back(TNiveau::Libelle(base, n));
    }
    const std::int32_t rang = Choix->Choisir("FicAffRepartitionParProfesseurTitreNiveaux", textes);
    if (rang <= 0) return;
    fait = m.AjouterNiveaux({niveaux[static_cast<std::size_t>(rang - 1)]});
  } else if (&liste == ListeProfsIncompatibles) {
    const std::uint32_t p = ChoisirProfesseur("FicAffRepartitionParProfesseurTitreProfesseur");
    // The shared choice offers the empty teacher as a way to clear. An incompatibility needs a
    // real one, so that answer is treated like no choice.
    if (p == 0 || p == TAccesProfesseurs::NumeroVide(base)) return;
    fait = m.AjouterIncompatible(p);
  }
  if (!fait && !m.Message.empty()) AfficherMessageDonnees(&Contexte, m.Message);
  Rafraichir();
}

// The selected ranks are read before anything is removed, since a removal may change the list.
// Ranks outside the model's lines are ignored, and the refresh at the end is run whatever the
// outcome.
void TFicheRepartitionParProfesseur::SupprimerGauche(TBVSkinListe& liste) {
  TModeleRepartitionParProfesseur& m = *ModeleFiche;
  std::vector<int> rangs;
  for (int i = 1; i <= liste.NombreLignesSelectionnees(); ++i)
    rangs.push_back(static_cast<int>(liste.LigneSelectionnee(i)) - 1);
  bool fait = true;
  if (&liste == ListeMatieres) {
    for (const int r : rangs)
      if (r >= 0 && r < static_cast<int>(m.Matieres.size()))
        fait = m.SupprimerMatiere(m.Matieres[static_cast<std::size_t>(r)].Matiere) && fait;
  } else if (&liste == ListeNiveaux) {
    // The level numbers are gathered first and removed afterwards, so the ranks are not used once
    // the removals have begun.
    std::vector<std::uint32_t> niveaux;
    for (const int r : rangs)
      if (r >= 0 && r < static_cast<int>(m.Niveaux.size())) niveaux.push_back(m.Niveaux[static_cast<std::size_t>(r)].Niveau);
    // The call stands to the left of &&, so the remaining levels are still removed after one
    // failure; fait ends up false if any of them failed.
    for (const std::uint32_t n : niveaux) fait = m.SupprimerNiveau(n) && fait;
  } else if (&liste == ListeProfsIncompatibles) {
    std::vector<std::uint32_t> profs;
    for (const int r : rangs)
      if (r >= 0 && r < static_cast<int>(m.Incompatibles.size()))
        profs.push_back(m.Incompatibles[static_cast<std::size_t>(r)].Professeur);
    fait = m.SupprimerIncompatibles(profs);
  }
  if (!fait && !m.Message.empty()) AfficherMessageDonnees(&Contexte, m.Message);
  Rafraichir();
}

// Carries the proposed teachers over to the timetable's courses. Nothing is touched before the
// user confirms, and sansProf brings back the state of the dialog's check box as an option for the
// transfer.
void TFicheRepartitionParProfesseur::Valider() {
  bool sansProf = false;
  if (!Choix->ConfirmerAvecCase(TraduireOuCle("FicAffRepartitionParProfesseurValiderAffectation"),
                                TraduireOuCle("FicAffRepartitionParProfesseurValiderAffectation2"), sansProf))
    return;
  TEmploiDuTemps* edt = TEmploiDuTemps::Instance(Contexte, NumeroBase);
  if (edt == nullptr) return;
  TBilanApplicationRepartition bilan;
  TResultatParCode* refus = nullptr;
  if (!AppliquerRepartitionAuxCours(*edt, sansProf, bilan, &refus) && refus != nullptr)
    AfficherMessageDonnees(&Contexte, refus->Message());
  // The message is read from refus above, so it has to be released after that and not before.
  Liberer(refus);
  ModeleFiche->Actualiser();
  Rafraichir();
  // The courses that received the teachers are shown: the course list of the timetable.
  auto* zok = ContexteKit() != nullptr && EtatAffichages().Application != nullptr
                  ? dynamic_cast<TApplicationClientServeurGraphiqueZOK*>(&ApplicationKit())
                  : nullptr;
  // In an application of another class the cast gives null, and the user simply stays on this
  // display.
  if (zok != nullptr) (void)zok->ActiverAffichage(zok->CleGroupeDeTravail("ZOK", "COURS", "LISTE"), "COURS", false, "LISTE");
}

namespace {

// A distribution display's class over the main base of the running application.
template <class TFiche>
void frpEnregistrer(const char* classe) {
  // Registers a function that builds the display on demand, so nothing is created here. The lambda
  // keeps the pointer, not a copy of the name, so classe has to remain valid as long as the
  // registration: the callers pass literals.
  EnregistrerClasseFiche(classe, [classe] {
    auto* application = ContexteKit() != nullptr && EtatAffichages().Application != nullptr
                            ? dynamic_cast<TApplicationClientServeur*>(&ApplicationKit())
                            : nullptr;
    // A display cannot work without its base, so building one too early throws, with the class
    // name in the message, instead of returning a null widget.
    if (application == nullptr || application->Contexte().BaseExistante(application->NumeroBasePrincipale()) == nullptr)
      throw std::runtime_error(std::string("affichage de répartition sans base ouverte : ") + classe);
    return static_cast<QWidget*>(new TFiche(application->Contexte(), application->NumeroBasePrincipale()));
  });
}

}  // namespace

// The names given here are the keys under which the displays are registered, and
// RetirerFichesRepartition has to remove the same three. A display added to one list must be added
// to the other.
void InstallerFichesRepartition() {
  frpEnregistrer<TFicheRepartitionParProfesseur>(frpClasse);
  frpEnregistrer<TFicheRepartitionParDiscipline>("TFicheRepartitionParDiscipline");
  frpEnregistrer<TFicheRepartitionEquipePedagogique>("TFicheRepartitionEquipePedagogique");
}

void RetirerFichesRepartition() {
  RetirerClasseFiche("TFicheRepartitionParDiscipline");
  RetirerClasseFiche("TFicheRepartitionEquipePedagogique");
  RetirerClasseFiche(frpClasse);
}

}  // namespace brevanor
