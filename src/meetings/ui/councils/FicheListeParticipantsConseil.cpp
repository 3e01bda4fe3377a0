/*
 * Shows the participants of class councils in four kinds of list (teachers, staff, delegates,
 * guardians) driven by one window class and a table of kinds. The contents object holds the rows,
 * Ordre gives their displayed order, and each action turns a list line into a row through it
 * before asking the contents or the base. Edits end in ConclureModification, which refreshes on
 * success or explains a refusal. A selection is written to the session context, published, then
 * shown by the display, at once or one queued update later. The hosted window is kept in a
 * file-wide pointer that prints and global commands use.
 */
#include "meetings/ui/councils/FicheListeParticipantsConseil.h"

#include <QMetaObject>
#include <QPainter>
#include <algorithm>
#include <stdexcept>

#include "app/application/ApplicationClientServeur.h"
#include "kernel/Traduire.h"
#include "meetings/ui/councils/FicheAffichageIndispoConseil.h"
#include "meetings/ui/councils/FicheAffichageIndispoProf.h"
#include "meetings/ui/councils/FicheChoixSessionConseil.h"
#include "meetings/ui/councils/FicheListeSessionsEtConseils.h"
#include "meetings/ui/councils/FicheSelectionResponsables.h"
#include "meetings/ui/councils/PeintresListesSessions.h"
#include "meetings/ui/councils/ServicesPersonnelsConseil.h"
#include "model/councils/ParticipantsConseil.h"
#include "model/people/Responsables.h"
#include "model/orders/ResultatParCode.h"
#include "netbase/ContexteApplication.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Skin.h"
#include "ui/resources/models/ModificationsListes.h"
#include "ui/kit/Kit.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/resources/ChoixEleveClasses.h"
#include "ui/resources/ModificationsListes.h"
#include "ui/kit/controls/SaisieDateRectangle.h"
#include "model/courses/Classes.h"
#include "model/courses/Eleves.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/courses/ElevesRecherche.h"

namespace brevanor {

namespace {

// The chooser takes the top 48 pixels and the title the next 20; Disposer adds 4 more, so the list
// starts at 72.
constexpr int flpEcart = 5, flpHauteurChoix = 48, flpHauteurTitre = 20;

QString flpTexte(const std::string& t) { return QString::fromStdString(t); }

// The columns every list shows, then its own.
std::vector<TColonneListeConseils> flpColonnes(std::initializer_list<TColonneListeConseils> propres) {
  // The common columns come first and the kind's own are appended, so a kind that wants another
  // order or leaves one out, as the delegates do, writes its full table instead.
  std::vector<TColonneListeConseils> c{
      {"ColParticipantCivilite", 50, "FicListeParticipantConseilHintCiviliteParticipant", "ColParticipantCivilite", false},
      {"ColParticipantNom", 185, "FicListeParticipantConseilHintNomParticipant", "ColParticipantNom", false},
      {"ColParticipantPreNom", 185, "FicListeParticipantConseilHintPreNomParticipant", "ColParticipantPreNom", false},
      {"ColParticipantOccupation", 50, "FicListeParticipantConseilHintOccupationParticipant", "ColParticipantOccupation", true},
      {"ColParticipantTOP", 40, "FicListeParticipantConseilHintTOPParticipant", "ColParticipantTOP", true}};
  c.insert(c.end(), propres.begin(), propres.end());
  return c;
}

// The list hosted in a participants tab, that the participant prints read.
TFicheListeParticipantsConseil* flpHebergee = nullptr;

// Built at the first call and shared by all the windows, so nothing is made while the program is
// still loading.
TServicesModificationsListesKit& flpKit() {
  static TServicesModificationsListesKit kit;
  return kit;
}

}  // namespace

// Takes the general civility list as it is and replaces its legend and its cancel text with the
// participants' own.
TChoixListe ChoixCivilitesParticipants(TContexteModificationsListes& k) {
  TChoixListe choix = ChoixListeCivilites(k);
  choix.Legende = TraduireOuCle("WinAffParticipantConseilCivilites");
  choix.Annuler = TraduireOuCle("WinAffParticipantConseilFermer");
  return choix;
}

// The table is built once and never changes, which matters because the registered window makers
// keep the address of its entries. The selection genres 4 and 17 are tested by value in Delegues,
// Designation and DefinirColonnes: changing one here means changing it there. The teachers' entry
// gives no creation texts, and a kind whose creation key is null gets no typed creation.
const std::vector<TGenreListeParticipants>& GenresListesParticipants() {
  static const std::vector<TGenreListeParticipants> genres{
      {"TFicheListeProfesseurConseil", 2,
       [](TNetBase* b) { return std::make_unique<TInfosListeProfesseursConseil>(b); },
       flpColonnes({{"ColParticipantAttributPP", 90, "FicListeProfesseurHintClasses", "ColParticipantAttributPP", false}}),
       "FicheZOK_ListeProfesseurConseilPanelTitre", "FicheZOK_ListeProfesseurConseilChoixSessionButtonSession",
       "FicheZOK_ListeProfesseurConseilChoixSessionButtonTous"},
      {"TFicheListePersonnelConseil", GenreSelectionPersonnels,
       [](TNetBase* b) { return std::make_unique<TInfosListePersonnelsConseil>(b); },
       flpColonnes({{"ColParticipantFonction", 120, "FicListeParticipantConseilHintFonctionParticipant", "ColParticipantFonction", false},
                    {"ColParticipantAttributPdt", 90, "FicListeParticipantConseilHintAttributParticipant", "ColParticipantAttributPdt", false}}),
       "FicheZOK_ListePersonnelConseilPanelTitre", "FicheZOK_ListePersonnelConseilChoixSessionButtonSession",
       "FicheZOK_ListePersonnelConseilChoixSessionButtonTous", "FicheZOK_ListePersonnelConseilCreationLong",
       "FicheZOK_ListePersonnelConseilMessageCreation", "FicheZOK_ListePersonnelConseilCreationCourt",
       "FicheZOK_ListePersonnelConseilMessageCreationCourt"},
      {"TFicheListeEleveConseil", 4,
       [](TNetBase* b) { return std::make_unique<TInfosListeConvoquesConseil>(b, GPC_Eleve); },
       // A delegate has no civility; his birth date and class follow his names.
       {{"ColParticipantNom", 185, "FicListeParticipantConseilHintNomParticipant", "ColParticipantNom", false},
        {"ColParticipantPreNom", 185, "FicListeParticipantConseilHintPreNomParticipant", "ColParticipantPreNom", false},
        {"ColParticipantDateNaissance", 110, "FicListeParticipantConseilHintDateNaissanceParticipant",
         "ColParticipantDateNaissance", false},
        {"ColParticipantClasse", 110, "", "ColParticipantClasse", false},
        {"ColParticipantOccupation", 50, "FicListeParticipantConseilHintOccupationEleve", "ColParticipantOccupation", true},
        {"ColParticipantTOP", 40, "FicListeParticipantConseilHintTOPParticipant", "ColParticipantTOP", true}},
       "FicheZOK_ListeEleveConseilPanelTitre", "FicheZOK_ListeEleveConseilChoixSessionButtonSession",
       "FicheZOK_ListeEleveConseilChoixSessionButtonTous", "FicheZOK_ListeEleveConseilCreationLong",
       "FicheZOK_ListeEleveConseilMessageCreation", "FicheZOK_ListeEleveConseilCreationCourt",
       "FicheZOK_ListeEleveConseilMessageCreationCourt"},
      {"TFicheListeResponsablesConseils", 17,
       [](TNetBase* b) { return std::make_unique<TInfosListeConvoquesConseil>(b, GPC_ParentDEleve); },
       flpColonnes({}), "FicheZOK_ListeResponsableConseilPanelTitre",
       "FicheZOK_ListeResponsableConseilChoixSessionButtonSession", "FicheZOK_ListeResponsableConseilChoixSessionButtonTous",
       "FicheZOK_ListeResponsableConseilCreationLong", "FicheZOK_ListeResponsableConseilMessageCreation",
       "FicheZOK_ListeResponsableConseilCreationCourt", "FicheZOK_ListeResponsableConseilMessageCreationCourt"},
  };
  return genres;
}

// The session chooser starts null because it needs the services, which are settled in the body.
// The choices, the publication and the refresh are then set as replaceable functions, most of
// which are tested before they are called.
TFicheListeParticipantsConseil::TFicheListeParticipantsConseil(TNetBase* base, const TGenreListeParticipants& genre,
                                                               IServicesSessionsConseil* services, QWidget* parent)
    : TCustomFicheListe(parent),
      PanelFenetre(new TBVSkinPanel(this)),
      ChoixSession(nullptr),
      PanelTitre(new TBVSkinPanelTitre(PanelFenetre)),
      ListeParticipants(new TBVSkinListe(PanelFenetre)),
      Base(base),
      Genre(genre),
      Services(services) {
  // Services made here belong to the window through ServicesKit; given ones must outlive it.
  if (Services == nullptr) {
    ServicesKit = CreerServicesSessionsConseilKit(base);
    Services = ServicesKit.get();
  }
  ChoixSession = new TFicheChoixSessionConseil(base, Services, PanelFenetre);
  ChoixSession->DefinirTexteSession(flpTexte(TraduireOuCle(genre.CleChoixSession)));
  ChoixSession->DefinirTexteTous(flpTexte(TraduireOuCle(genre.CleChoixTous)));
  // A second handle on the panel, for the destructor: once hosted, the panel is a child of the
  // host, and Qt deletes children with their parent.
  PanelVivant = PanelFenetre;
  Contenus = genre.Contenu(base);
  Impression = std::make_unique<TParticipantsConseilImpListe>(*Contenus, genre.GenreSelection, [this] {
    std::vector<std::int32_t> positions;
    for (int i = 1; i <= ListeParticipants->NombreLignesSelectionnees(); ++i) {
      const int rang = ListeParticipants->LigneSelectionnee(i) - ListeParticipants->FixedRows();
      if (rang >= 0 && rang < static_cast<int>(Ordre.size())) positions.push_back(rang + 1);
    }
    return positions;
  });
  resize(560, 480);
  PanelFenetre->BevelOuter = bvNone;
  PanelTitre->SetTypeTitre(TT_Principal);
  PublierSelection = [](std::uint8_t g, const std::vector<std::uint32_t>& e) { flpKit().RemplacerSelection(g, e); };
  // Without a kit context there are no displays to update, and the refresh does nothing.
  RafraichirAffichage = [] {
    if (ContexteKit() != nullptr) ActualiserAffichages(false, false, 0, 1);
  };
  // Returns false both on a cancelled choice and on a rank that gives no civility, so the caller
  // may use the number whenever the result is true.
  ChoisirCivilite = [this](int ligne, std::uint32_t& civilite) {
    TContexteModificationsListes k;
    k.Base = Base;
    TRect ancre{};
    TBVSkinListe& l = *ListeParticipants;
    // The choice opens against the edited cell, whose corners are converted to screen coordinates.
    // If the column is missing, the anchor stays an empty rectangle.
    if (const int c = l.NumeroColonne("ColParticipantCivilite"); c >= 0 && l.ListeInterne() != nullptr) {
      const TRect cellule = l.RectangleDeCellule(c, ligne);
      const QPoint coin = l.ListeInterne()->mapToGlobal(QPoint(cellule.Left, cellule.Top));
      ancre = {coin.x(), coin.y(), coin.x() + cellule.Largeur(), coin.y() + cellule.Hauteur()};
    }
    TBVbsSkinData* skin = ContexteKit() != nullptr && EtatAffichages().Application != nullptr
                              ? EtatAffichages().Application->SkinPrincipale()
                              : nullptr;
    const std::int32_t rang = ExecuterChoixListe(ChoixCivilitesParticipants(k), ancre, skin);
    if (rang < 0) return false;
    civilite = CiviliteDeRang(Base, rang);
    return civilite != 0;
  };
  ChoisirResponsables = [this](bool creation, std::vector<std::uint32_t>& choisis) {
    return ChoisirResponsablesConseil(Base, 0, choisis, creation);
  };
  // Offers the given students as name, first name and class, and answers with the student's
  // number, not his rank. False leaves the caller's number untouched.
  ChoisirEleve = [this](const std::vector<std::uint32_t>& eleves, std::uint32_t& choisi) {
    TChoixListe choix;
    choix.Legende = TraduireOuCle("WinAffParticipantConseilSelectionnez");
    choix.Annuler = TraduireOuCle("WinAffParticipantConseilFermer");
    choix.NombreLignes = static_cast<std::int32_t>(eleves.size());
    choix.AvecModification = false;
    // Fields 0, 1 and 2 are the name, the first name and the class. The student is read from the
    // base each time a cell asks for its text; a rank out of range or an unreadable record gives
    // an empty text. The list is captured by reference, which holds because the choice ends before
    // this function returns.
    const auto eleve = [this, &eleves](std::int32_t rang, int champ) {
      TypeEleve e;
      if (rang < 0 || static_cast<std::size_t>(rang) >= eleves.size() ||
          !TEleve::LireArticle(Base, eleves[static_cast<std::size_t>(rang)], e))
        return std::string();
      if (champ == 2) return TAccesClasses::GetNom(Base, TRelationRessourceEleve::ClasseDEleve(Base, eleves[static_cast<std::size_t>(rang)]));
      return LireTexteCourt(champ == 0 ? &e.Nom : &e.Prenom);
    };
    choix.Colonnes.push_back({150, 0, MargeLigneChoix, [eleve](std::int32_t r) { return eleve(r, 0); }});
    choix.Colonnes.push_back({150, 0, MargeLigneChoix, [eleve](std::int32_t r) { return eleve(r, 1); }});
    choix.Colonnes.push_back({80, 0, MargeLigneChoix, [eleve](std::int32_t r) { return eleve(r, 2); }});
    TBVbsSkinData* skin = ContexteKit() != nullptr && EtatAffichages().Application != nullptr
                              ? EtatAffichages().Application->SkinPrincipale()
                              : nullptr;
    const std::int32_t rang = RangDeLigneChoisie(ExecuterChoixListe(choix, TRect{300, 200, 300, 200}, skin));
    // The rank is checked against the list again, as a cancelled choice gives no student to index.
    if (rang < 0 || static_cast<std::size_t>(rang) >= eleves.size()) return false;
    choisi = eleves[static_cast<std::size_t>(rang)];
    return true;
  };
  // A delegate has one class, so the first one chosen is kept and an empty choice counts as a
  // cancel.
  ChoisirClasse = [this](std::uint32_t& classe) {
    std::vector<std::uint32_t> classes;
    if (!ChoisirClasses(Base, false, false, &classes) || classes.empty()) return false;
    classe = classes.front();
    return true;
  };
  // Tells SelectionChangee whether a refresh has a display to reach; all three conditions must
  // hold, in this order, since each one guards the next.
  AffichagePresent = [] {
    return ContexteKit() != nullptr && EtatAffichages().Groupes != nullptr &&
           EtatAffichages().Groupes->FicheAffichageCourante() != nullptr;
  };
  TBVSkinListe& l = *ListeParticipants;
  l.SetFixedRows(1);
  if (TZoKStringList* interne = l.ListeInterne()) interne->SetDefaultRowHeight(18);
  l.SurAccederAuPremier = [](QWidget*, TListCoord) { return true; };
  l.SurAvancer = [](QWidget*, TListCoord) { return true; };
  l.SurSelection = [this](QWidget*) { SelectionChangee(); };
  // While the chooser shows one session's participants, creation is refused: ConclureModification
  // beeps, shows the kind's message and returns false, which is also the answer given to the list.
  l.SurRequeteCreation = [this](QWidget*, TListCoord) {
    if (Services->Consultation() || !LigneCreation()) return false;
    return ChoixSession->Modele().TousCoche || ConclureModification(false, TraduireOuCle(Genre.CleMessageCreation));
  };
  // This answers whether deletion may begin; the questions to the user are asked later, in
  // Supprimer.
  l.SurRequeteSuppression = [this](QWidget*, TListCoord) { return !Services->Consultation(); };
  l.SurSuppression = [this](QWidget*) { Supprimer(); };
  l.SurAfficherInfos = [](QWidget*) {};
  // The name is taken from the column as displayed, then looked up in the kind's table. The
  // contents may replace the hint key, and a column with an empty key, like the delegates' class,
  // has no hint.
  l.SurAccederHint = [this](QWidget*, int c, int, std::string& nom, int&) -> QString {
    nom = ListeParticipants->GetNomColonneAffichee(c);
    const TColonneListeConseils* colonne =
        ColonneNommee(Genre.Colonnes.data(), static_cast<int>(Genre.Colonnes.size()), nom);
    return colonne != nullptr && *colonne->CleHint != 0
               ? flpTexte(TraduireOuCle(Contenus->CleHintColonne(nom, colonne->CleHint)))
               : QString();
  };
  // The panel stays hidden until Installer has given it columns, rows and a place.
  PanelFenetre->hide();
}

TFicheListeParticipantsConseil::~TFicheListeParticipantsConseil() {
  // The print source and the global commands read this pointer, so it must not outlive the window.
  if (flpHebergee == this) flpHebergee = nullptr;
  // The session chooser gives its session back through the services on leaving: it goes
  // before the services the window owns.
  delete PanelVivant.data();
}

std::uint32_t TFicheListeParticipantsConseil::RangeeDeLigne(int ligne) const {
  const int rang = ligne - ListeParticipants->FixedRows();
  return rang >= 0 && rang < static_cast<int>(Ordre.size()) ? Ordre[static_cast<std::size_t>(rang)] : 0;
}

// Gives the number that selections exchange. Staff rows of several genres share one selection
// genre, so their genre is packed with the number; the other kinds use the number alone. An
// unknown row gives no value.
std::optional<std::uint32_t> TFicheListeParticipantsConseil::ElementDeRangee(std::uint32_t rangee) const {
  const TLigneParticipantConseil* l = Contenus->Ligne(rangee);
  if (l == nullptr) return std::nullopt;
  if (Genre.GenreSelection == GenreSelectionPersonnels) return ElementPersonnelEmpaquete(l->Genre, l->Numero);
  return l->Numero;
}

// Shows the window's panel in a host tab. Columns come before rows, because they also set the
// number of fixed rows that converts lines into rows. Without a host the panel keeps its parent,
// but the list still becomes the hosted one.
void TFicheListeParticipantsConseil::Installer(QWidget* hote, std::uint16_t options) {
  PanelFenetre->hide();
  DefinirColonnes();
  Titre = TitreSelection = flpTexte(TraduireOuCle(Genre.CleTitre));
  if (hote != nullptr) {
    PanelFenetre->setParent(hote);
    PanelFenetre->setGeometry(0, 0, hote->width(), hote->height());
  }
  PanelTitre->SetCaption(Titre);
  (void)options;
  Heberge = true;
  flpHebergee = this;
  Actualiser(0);
  PanelFenetre->show();
  Disposer();
}

// Rebuilds the columns and the rights of the list from the current state: consultation, creation
// and whether students are managed. It must run again when one of these changes, as Installer does
// on each hosting.
void TFicheListeParticipantsConseil::DefinirColonnes() {
  const bool consultation = Services->Consultation();
  // Only the staff and, while students are not managed, the guardians are typed here.
  const bool creation = !consultation && LigneCreation();
  // The guardians' names are edited in place while students are not managed.
  const bool nomsEdites = !consultation && (Genre.GenreSelection == 17 || Delegues()) && !ElevesGeresConseil(Base);
  TBVSkinListe& l = *ListeParticipants;
  // Consultation leaves multiple selection alone; the other cases add deletion, then editing and
  // creation as the kind allows.
  l.SetZoKOptions(consultation ? TZoKOptions{AvecMultiSelec}
                  : creation   ? TZoKOptions{AvecMultiSelec | AvecSuppression | AvecCreation | AvecModification}
                  : nomsEdites ? TZoKOptions{AvecMultiSelec | AvecSuppression | AvecModification}
                               : TZoKOptions{AvecMultiSelec | AvecSuppression});
  // The creation row counts as a fixed row below the title. That is why the other methods ask
  // FixedRows() for their offset instead of assuming 1.
  l.SetFixedRows(creation ? 2 : 1);
  l.SupprimerColonnes();
  const int n = static_cast<int>(Genre.Colonnes.size());
  const TPeintreCellule titre = [this, n](TZoKCustomList*, int c, int r, TListZoKDrawState, TRect& rect) {
    PeindreTitreListeSessions(ListeParticipants, Genre.Colonnes.data(), n, c, r, rect);
  };
  for (const TColonneListeConseils& c : Genre.Colonnes) {
    const char* nom = c.Nom;
    const bool nomColonne = std::string_view(nom) == "ColParticipantNom";
    const bool genreColonne = std::string_view(nom) == "ColParticipantAttributPdt";
    const bool prenomColonne = std::string_view(nom) == "ColParticipantPreNom";
    const bool civiliteColonne = std::string_view(nom) == "ColParticipantCivilite";
    // A delegate's birth date and class too.
    const bool champEleve = Delegues() && (std::string_view(nom) == "ColParticipantDateNaissance" ||
                                           std::string_view(nom) == "ColParticipantClasse");
    TRappelEdition editeur;
    // With a creation row, the name and the staff attribute open an editor; where names are edited
    // in place, the first name, the civility and a delegate's birth date and class do too. A
    // column matching neither case keeps an empty editor.
    if ((creation && (nomColonne || genreColonne)) ||
        (nomsEdites && (nomColonne || prenomColonne || civiliteColonne || champEleve)))
      editeur = [this, nom](TZoKCustomList*, int col, int r, bool& continuer, TypeToucheDeValidation&) {
        // The list's own editing is stopped here, since Editer carries the whole input through by
        // itself.
        continuer = false;
        Editer(nom, col, r);
      };
    TPeintreCellule peintreCreation;
    // The creation label is drawn in the name column alone; the other cells of that row get no
    // painter.
    if (creation && nomColonne)
      peintreCreation = [this](TZoKCustomList*, int, int, TListZoKDrawState, TRect& rect) {
        PeindreCreationListeSessions(ListeParticipants, LibelleCreation().c_str(), rect);
      };
    l.AjouterColonne(nom, c.Largeur, {}, editeur,
                     [this, nom](TZoKCustomList*, int, int r, TListZoKDrawState etat, TRect& rect) {
                       PeindreCellule(nom, r, etat, rect);
                     },
                     peintreCreation, titre);
    // The right to edit follows from the editor chosen above, so the two cannot disagree.
    l.SetColonneModifiable(nom, editeur != nullptr);
  }
  l.SetNombreTris(1);
  // The list starts on the column the contents are already sorted by, so the title shows the order
  // really in use.
  l.SetColonneTri(1, ColonnesParticipantsConseil[Contenus->ColonneTri()]);
  // Sorting is done by the contents and its result copied into Ordre. Without that copy, lines
  // would still be painted, selected and edited in the former order.
  l.SurTrierColonnes = [this](QWidget*, TypeTrisChanges) {
    Contenus->CalculerClesDeTri(ColonneTriParticipants(ListeParticipants->GetColonneTri(1)));
    Ordre = Contenus->Ordre();
    ListeParticipants->Invalidate();
  };
}

void TFicheListeParticipantsConseil::Placer(const TInfosDisposition&, TRect& rectangle) {
  PanelFenetre->setGeometry(VersQRect(rectangle));
  Disposer();
}

// Stacks chooser, title and list with a 5 pixel margin at the sides. A panel 560 by 480 gives a
// width of 550 and a list 408 high starting at 72; a panel that is too small gives 0, not a
// negative size.
void TFicheListeParticipantsConseil::Disposer() {
  const int w = PanelFenetre->width(), h = PanelFenetre->height();
  const int lw = std::max(0, w - 2 * flpEcart);
  ChoixSession->setGeometry(flpEcart, 0, lw, flpHauteurChoix);
  ChoixSession->Disposer();
  PanelTitre->setGeometry(flpEcart, flpHauteurChoix, lw, flpHauteurTitre);
  const int y = flpHauteurChoix + flpHauteurTitre + 4;
  ListeParticipants->setGeometry(flpEcart, y, lw, std::max(0, h - y));
}

void TFicheListeParticipantsConseil::Actualiser(std::uint8_t) {
  // The rows follow the chooser: the session's participants, or all of them; the selected ones
  // stay selected.
  TypeTableauIndices selection;
  // The selection is saved as participant numbers, not lines, because the same participant may
  // stand on another line once the contents are filled again.
  selection.Initialiser();
  LireSelection(selection);
  // True asks for the session's participants alone, false for all of them.
  Contenus->Remplir(!ChoixSession->Modele().TousCoche);
  Ordre = Contenus->Ordre();
  TBVSkinListe& l = *ListeParticipants;
  // The creation row invites to create, or in session mode to choose all participants first.
  if (TZoKStringList* interne = l.ListeInterne(); interne != nullptr && LigneCreation()) {
    interne->LibelleCreationLong = flpTexte(TraduireOuCle(LibelleCreation()));
    interne->LibelleCreationCourt = flpTexte(TraduireOuCle(LibelleCreation(true)));
  }
  l.InitialiserLignes(static_cast<int>(Ordre.size()), 2, 0);
  // Comes after the rows are set, since it selects lines that must exist by then. Participants who
  // left the list drop out of the selection.
  AppliquerSelection(selection);
}

// Undoes the hosting: prints and commands lose this list, a waiting update is given up, and the
// panel returns to the window so that it is not deleted with the host.
void TFicheListeParticipantsConseil::Detacher() {
  Heberge = false;
  if (flpHebergee == this) flpHebergee = nullptr;
  MiseAJour.Quitter();
  PanelFenetre->hide();
  PanelFenetre->setParent(this);
}

// Appends to the array without emptying it, so callers initialise it first. Lines that stand for
// no participant are skipped.
void TFicheListeParticipantsConseil::LireSelection(TypeTableauIndices& elements) {
  for (int i = 1; i <= ListeParticipants->NombreLignesSelectionnees(); ++i)
    if (const auto e = ElementDeRangee(RangeeDeLigne(ListeParticipants->LigneSelectionnee(i)))) elements.AjouterALaFin(*e);
}

// There is no stop at the first match here: each line that carries a given element is selected. A
// row without an element holds an empty optional, which equals no number.
void TFicheListeParticipantsConseil::AppliquerSelection(const TypeTableauIndices& elements) {
  ListeParticipants->ViderSelection();
  for (std::uint32_t k = 0; k < elements.Nombre(); ++k)
    for (std::size_t i = 0; i < Ordre.size(); ++i)
      if (ElementDeRangee(Ordre[i]) == elements.Elements()[k])
        ListeParticipants->SelectionnerLigne(static_cast<int>(i) + ListeParticipants->FixedRows());
  ListeParticipants->Invalidate();
}

// The participants follow the displayed order, after whatever the base class puts in the array,
// and the count covers both.
int TFicheListeParticipantsConseil::TousLesElements(TypeTableauIndices& elements) {
  TCustomFicheListe::TousLesElements(elements);
  for (const std::uint32_t n : Ordre)
    if (const auto e = ElementDeRangee(n)) elements.AjouterALaFin(*e);
  return static_cast<int>(elements.Nombre());
}

// Passes a new selection on in a fixed order: session context, published selection, then the
// display. The display comes last because it is refreshed from what the first two steps have left.
void TFicheListeParticipantsConseil::SelectionChangee() {
  TypeTableauIndices elements;
  elements.Initialiser();
  LireSelection(elements);
  // The first selected line becomes the chosen participant. With nothing selected the previous
  // choice is kept, although the published selection becomes empty.
  if (ListeParticipants->NombreLignesSelectionnees() > 0)
    if (const TLigneParticipantConseil* p = Contenus->Ligne(RangeeDeLigne(ListeParticipants->LigneSelectionnee(1))))
      ContexteSessionsConseil(Contenus->GetBase()).GenreParticipantChoisi = p->Genre,
      ContexteSessionsConseil(Contenus->GetBase()).ParticipantChoisi = p->Numero;
  {
    TContexteSessionsConseil& c = ContexteSessionsConseil(Contenus->GetBase());
    // Both lists are written anew at each change. The first describes the listed participants in
    // displayed order; the second holds the selected positions counted from 1, so the top
    // participant is 1, whatever the number of fixed rows.
    c.ParticipantsListe.clear();
    c.LignesParticipantsChoisies.clear();
    for (const std::uint32_t n : Ordre)
      if (const TLigneParticipantConseil* l = Contenus->Ligne(n))
        c.ParticipantsListe.push_back({l->Nom, l->Prenom, Contenus->LibelleCiviliteLigne(n), Contenus->ClasseLigne(n), l->Genre, l->Numero});
    for (int i = 1; i <= ListeParticipants->NombreLignesSelectionnees(); ++i) {
      const int rang = ListeParticipants->LigneSelectionnee(i) - ListeParticipants->FixedRows();
      if (rang >= 0 && rang < static_cast<int>(Ordre.size())) c.LignesParticipantsChoisies.push_back(static_cast<std::uint32_t>(rang + 1));
    }
  }
  if (PublierSelection) PublierSelection(Genre.GenreSelection, {elements.Elements(), elements.Elements() + elements.Nombre()});
  if (AffichagePresent && AffichagePresent()) {
    if (RafraichirAffichage) RafraichirAffichage();
    return;
  }
  // The display this list drives is not made yet: one update later, never more.
  const std::uint64_t jeton = MiseAJour.Demander();
  QMetaObject::invokeMethod(this, [this, jeton] { MiseAJourArrivee(jeton); }, Qt::QueuedConnection);
}

// Runs from the event loop, when the list may have been detached or the display may still be
// absent. The hosting and the display are therefore tested again, and MiseAJour decides from them
// and the token whether to refresh.
void TFicheListeParticipantsConseil::MiseAJourArrivee(std::uint64_t jeton) {
  if (MiseAJour.Arrivee(jeton, Heberge && AffichagePresent && AffichagePresent()) && RafraichirAffichage)
    RafraichirAffichage();
}

// Deletes the selected participants after the questions the contents ask. Whatever the outcome,
// the list is filled again and an empty selection published, but a modification is signalled on
// success alone. Once past the early returns there is no path that leaves the old selection in
// place.
void TFicheListeParticipantsConseil::Supprimer() {
  if (Services->Consultation()) return;
  std::vector<std::uint32_t> selection;
  // Rows are collected before any question is asked, and lines without a participant give 0 and
  // are left out.
  for (int i = 1; i <= ListeParticipants->NombreLignesSelectionnees(); ++i)
    if (const std::uint32_t n = RangeeDeLigne(ListeParticipants->LigneSelectionnee(i)); n != 0) selection.push_back(n);
  // Removing delegates or guardians when everybody is one asks first.
  if (const auto* convoques = dynamic_cast<const TInfosListeConvoquesConseil*>(Contenus.get());
      convoques != nullptr && !selection.empty())
    if (const std::string q = convoques->QuestionAvantSuppression(); !q.empty() && !Services->Question(TraduireOuCle(q)))
      return;
  // The result object, if one is made, belongs to this method: its message is read on a refusal,
  // then it is deleted. Deleting a null pointer does nothing, so success needs no separate case.
  TResultatParCode* r = nullptr;
  const bool fait = Contenus->SupprimerSelection(
      selection, [this](const TQuestionSuppression& q) { return Services->Question(TexteQuestion(q)); }, &r);
  if (!fait && r != nullptr) Services->Information(r->Message());
  delete r;
  if (fait) Services->SignalerModification();
  ListeParticipants->ViderSelection();
  Actualiser(0);
  if (PublierSelection) PublierSelection(Genre.GenreSelection, {});
  if (RafraichirAffichage) RafraichirAffichage();
}

// The lines are selected one by one, then the change is handled by an explicit call, so the
// context and the display follow the complete selection.
void TFicheListeParticipantsConseil::ToutSelectionner() {
  TBVSkinListe& l = *ListeParticipants;
  l.ViderSelection();
  for (std::size_t i = 0; i < Ordre.size(); ++i) l.SelectionnerLigne(static_cast<int>(i) + l.FixedRows());
  l.Invalidate();
  SelectionChangee();
}

// False means that no participants list is hosted. True means that the command reached one, even
// if the user then declined the deletion.
bool SupprimerSelectionParticipantsHebergee() {
  if (flpHebergee == nullptr) return false;
  flpHebergee->Supprimer();
  return true;
}

// Answers like the deletion above: false when there is no hosted list to receive the command.
bool ToutSelectionnerParticipantsHebergee() {
  if (flpHebergee == nullptr) return false;
  flpHebergee->ToutSelectionner();
  return true;
}

// Acts on the current display and not on the hosted list: the cast fails, and the answer is false,
// when another kind of display is in front.
bool RecupererIndisponibilitesParticipantsAffichees() {
  if (ContexteKit() == nullptr || EtatAffichages().Groupes == nullptr) return false;
  auto* affichage = dynamic_cast<TFicheAffichageIndispoProf*>(EtatAffichages().Groupes->FicheAffichageCourante());
  if (affichage == nullptr) return false;
  affichage->Recuperer();
  return true;
}

// Tells whether a new participant is typed in the list. Staff are typed; for delegates and
// guardians the rule is asked of EditeurConvoque, which is told whether students are managed and
// whether somebody is still undesignated. With 30 students and 2 delegates that last answer is
// true; with 2 and 2 it is false.
bool TFicheListeParticipantsConseil::CreationParSaisie() const {
  if (Genre.CleCreation == nullptr) return false;
  if (dynamic_cast<const TInfosListePersonnelsConseil*>(Contenus.get()) != nullptr) return true;
  const bool eleves = Delegues();
  const bool nonDesignes = eleves ? TEleve::Nombre(Base) > eleve::NombreDelegues(Base)
                                  : TAccesResponsables::Nombre(Base) > TAccesResponsables::NombreDelegues(Base);
  return EditeurConvoque(eleves ? GPC_Eleve : GPC_ParentDEleve, TChampConvoque::Nom, ElevesGeresConseil(Base), true,
                         nonDesignes, false) == TEditeurConvoque::Texte;
}

bool TFicheListeParticipantsConseil::Delegues() const { return Genre.GenreSelection == 4; }

// The other way to add a delegate or a guardian: choosing someone who exists. For these two kinds
// it is the exact opposite of typing, so one of the two holds at any time.
bool TFicheListeParticipantsConseil::Designation() const {
  return (Delegues() || Genre.GenreSelection == 17) && !CreationParSaisie();
}

// Delegates and guardians therefore have a creation row in both modes, and what differs is what a
// click on it does.
bool TFicheListeParticipantsConseil::LigneCreation() const { return CreationParSaisie() || Designation(); }

// Returns a translation key, not a text. Session mode comes first, with the message to show all
// participants; then the designation of delegates while students are managed; then the kind's own
// label. A missing key gives an empty string, as a null pointer could not be made into one.
std::string TFicheListeParticipantsConseil::LibelleCreation(bool court) const {
  const char* cle = nullptr;
  if (!ChoixSession->Modele().TousCoche) cle = court ? Genre.CleMessageCreationCourt : Genre.CleMessageCreation;
  else if (Delegues() && Designation() && ElevesGeresConseil(Base))
    cle = court ? "FicheZOK_ListeEleveConseilDesignationCourt" : "FicheZOK_ListeEleveConseilDesignationLong";
  else cle = court ? Genre.CleCreationCourt : Genre.CleCreation;
  return cle != nullptr ? cle : "";
}

// Designates an existing student as delegate. A call that does not apply, or a cancelled choice,
// ends silently with false, while a refusal by the rules is announced through
// ConclureModification.
bool TFicheListeParticipantsConseil::DesignerDelegue() {
  if (Services->Consultation() || !Designation()) return false;
  if (!ChoixSession->Modele().TousCoche) return ConclureModification(false, TraduireOuCle(Genre.CleMessageCreation));
  std::string refus;
  const std::vector<std::uint32_t> eleves = ElevesADesignerConseil(Base, refus);
  if (!refus.empty()) return ConclureModification(false, TraduireOuCle(refus));
  std::uint32_t choisi = 0;
  // The number is tested as well as the answer, because 0 stands for no student.
  if (!ChoisirEleve || !ChoisirEleve(eleves, choisi) || choisi == 0) return false;
  std::string message;
  const bool fait = DesignerDelegueConseil(Base, choisi, message);
  return ConclureModification(fait, message);
}

// Works like DesignerDelegue, but for several guardians at once and with the status changed in a
// single call.
bool TFicheListeParticipantsConseil::DesignerResponsables() {
  if (Services->Consultation() || Delegues() || !Designation()) return false;
  if (!ChoixSession->Modele().TousCoche) return ConclureModification(false, TraduireOuCle(Genre.CleMessageCreation));
  std::vector<std::uint32_t> choisis;
  // The first argument lets the chooser create guardians, which is allowed while students are not
  // managed.
  if (!ChoisirResponsables || !ChoisirResponsables(!ElevesGeresConseil(Base), choisis) || choisis.empty()) return false;
  // Sorting brings repeats together so that unique can drop them: 7, 3, 7 becomes 3, 7, and each
  // guardian is submitted once.
  std::ranges::sort(choisis);
  choisis.erase(std::unique(choisis.begin(), choisis.end()), choisis.end());
  TArrayOfNumero tableau;
  for (const std::uint32_t g : choisis) (void)tableau.Ajouter(g);
  TResultatParCode* refus = nullptr;
  const bool fait = ChangerStatutDelegueTableauResponsables(Base, &tableau, true, ElevesGeresConseil(Base), true, &refus);
  // The message is copied out before its owner is deleted; without a result object it stays empty.
  const std::string message = refus != nullptr ? refus->Message() : std::string();
  delete refus;
  return ConclureModification(fait, message);
}

// The common end of an edit. Success signals the change and fills the list again, so row pointers
// and row numbers taken before the call must not be used after it. Otherwise it beeps, shows the
// message and leaves the list as it is. The return value is the one received, so callers can
// return it directly and refusals pass false.
bool TFicheListeParticipantsConseil::ConclureModification(bool fait, const std::string& message) {
  if (fait) {
    Services->SignalerModification();
    Actualiser(0);
    return true;
  }
  Services->Bip();
  Services->Information(message);
  return false;
}

// Accepts typed data only while delegates are created by typing, so this and DesignerDelegue never
// both apply. The data itself is checked by CreerDelegueConseil, whose message is shown if it
// refuses.
bool TFicheListeParticipantsConseil::CreerDelegue(const TConvoqueSaisi& saisie) {
  if (Services->Consultation() || !Delegues() || !CreationParSaisie()) return false;
  if (!ChoixSession->Modele().TousCoche) return ConclureModification(false, TraduireOuCle(Genre.CleMessageCreation));
  std::string message;
  std::uint32_t cree = 0;
  const bool fait = CreerDelegueConseil(Base, saisie, cree, message);
  return ConclureModification(fait, message);
}

// Changes one field of a listed delegate. The editor rule is checked here again, so a call that
// does not come from a cell obeys it too.
bool TFicheListeParticipantsConseil::ModifierDelegue(std::uint32_t rangee, TChampConvoque champ,
                                                     const TConvoqueSaisi& valeur) {
  const TLigneParticipantConseil* l = Contenus->Ligne(rangee);
  if (l == nullptr || l->Genre != GPC_Eleve || Services->Consultation()) return false;
  const TEditeurConvoque editeur =
      EditeurConvoque(GPC_Eleve, champ, ElevesGeresConseil(Base), false, false, Contenus->EstOccupe(rangee));
  // Refuse and Rien differ for the user: the first explains why the class cannot change, the
  // second ends without a word.
  if (editeur == TEditeurConvoque::Refuse) return ConclureModification(false, MessageClasseRefusee(Base, l->Classe));
  if (editeur == TEditeurConvoque::Rien) return false;
  // The record starts from the values listed and the switch replaces one of them. Changing the
  // first name thus sends the same name, birth date and class back, whatever else the given value
  // holds.
  TConvoqueSaisi saisie{l->Nom, l->Prenom, l->DateNaissance, l->Classe, 0};
  switch (champ) {
    case TChampConvoque::Nom: saisie.Nom = valeur.Nom; break;
    case TChampConvoque::Prenom: saisie.Prenom = valeur.Prenom; break;
    case TChampConvoque::Naissance: saisie.Naissance = valeur.Naissance; break;
    case TChampConvoque::Classe: saisie.Classe = valeur.Classe; break;
    case TChampConvoque::Civilite: return false;
  }
  // An emptied name or first name is dropped without a message and the old one stays.
  if ((champ == TChampConvoque::Nom && saisie.Nom.empty()) || (champ == TChampConvoque::Prenom && saisie.Prenom.empty()))
    return false;
  std::string message;
  const bool fait = ModifierDelegueConseil(Base, l->Numero, saisie, message);
  return ConclureModification(fait, message);
}

// Staff have their own creation in CreerPersonnel and are turned away here. No civility is asked:
// it is sent as 0.
bool TFicheListeParticipantsConseil::CreerResponsable(const std::string& nom, const std::string& prenom) {
  if (Services->Consultation() || !CreationParSaisie() || Personnels() != nullptr) return false;
  if (!ChoixSession->Modele().TousCoche) return ConclureModification(false, TraduireOuCle(Genre.CleMessageCreation));
  std::string message;
  std::uint32_t cree = 0;
  const bool fait = CreerResponsableConseil(Base, {nom, prenom, 0, 0, 0}, cree, message);
  return ConclureModification(fait, message);
}

// Replaces the name or the first name and sends the other back unchanged. The record is read from
// the base for its civility, which would otherwise be overwritten by the update.
bool TFicheListeParticipantsConseil::ModifierResponsable(std::uint32_t rangee, bool prenom, const std::string& texte) {
  const TLigneParticipantConseil* l = Contenus->Ligne(rangee);
  TypeResponsable r;
  if (l == nullptr || l->Genre != GPC_ParentDEleve || Services->Consultation() ||
      EditeurConvoque(GPC_ParentDEleve, prenom ? TChampConvoque::Prenom : TChampConvoque::Nom, ElevesGeresConseil(Base),
                      false, false, Contenus->EstOccupe(rangee)) != TEditeurConvoque::Texte ||
      !TAccesResponsables::LireArticle(Base, l->Numero, r))
    return false;
  const TConvoqueSaisi saisie{prenom ? l->Nom : texte, prenom ? texte : l->Prenom, 0, 0, r.Civilite};
  std::string message;
  const bool fait = ModifierResponsableConseil(Base, l->Numero, saisie, message);
  return ConclureModification(fait, message);
}

// The line serves to place the choice beside its cell; the row says whom to change. Occupation is
// passed as false, so being convoked is not taken into account for a civility.
bool TFicheListeParticipantsConseil::ModifierCiviliteResponsable(std::uint32_t rangee, int ligne) {
  const TLigneParticipantConseil* l = Contenus->Ligne(rangee);
  TypeResponsable r;
  if (l == nullptr || l->Genre != GPC_ParentDEleve || Services->Consultation() ||
      EditeurConvoque(GPC_ParentDEleve, TChampConvoque::Civilite, ElevesGeresConseil(Base), false, false, false) !=
          TEditeurConvoque::Texte ||
      !TAccesResponsables::LireArticle(Base, l->Numero, r))
    return false;
  std::uint32_t civilite = r.Civilite;
  // Choosing the civility he already has ends here, with no write and no modification signalled.
  if (!ChoisirCivilite || !ChoisirCivilite(ligne, civilite) || civilite == 0 || civilite == r.Civilite) return false;
  std::string message;
  const bool fait = ModifierResponsableConseil(Base, l->Numero, {l->Nom, l->Prenom, 0, 0, civilite}, message);
  return ConclureModification(fait, message);
}

// Null for the other kinds of list, which makes it the test for the staff list as well as the
// access to its operations.
TInfosListePersonnelsConseil* TFicheListeParticipantsConseil::Personnels() {
  return dynamic_cast<TInfosListePersonnelsConseil*>(Contenus.get());
}

// The session mode is not refused here as in the other creations: it is passed to Creer, whose
// message then explains the refusal. The new person gets the genre GPC_Autre, which
// ChangerGenrePersonnel can change afterwards.
bool TFicheListeParticipantsConseil::CreerPersonnel(const std::string& nom) {
  TInfosListePersonnelsConseil* p = Personnels();
  if (p == nullptr || Services->Consultation()) return false;
  std::uint32_t cree = 0;
  std::string message;
  const bool fait = p->Creer(!ChoixSession->Modele().TousCoche, GPC_Autre, nom, {}, {}, cree, message);
  return ConclureModification(fait, message);
}

// The contents work out the next genre and write it. The list is filled again afterwards, since
// the genre is part of the element that identifies a staff row.
bool TFicheListeParticipantsConseil::ChangerGenrePersonnel(std::uint32_t rangee) {
  TInfosListePersonnelsConseil* p = Personnels();
  if (p == nullptr || Services->Consultation()) return false;
  std::string message;
  if (!p->ChangerGenre(rangee, message)) {
    Services->Information(message);
    return false;
  }
  Services->SignalerModification();
  Actualiser(0);
  return true;
}

// Sends an edited cell to the right input. Attribute and civility need no text field, so they are
// settled before the inner list is required; delegates then go to their own method, and what
// remains is the name of a guardian or of a staff member.
void TFicheListeParticipantsConseil::Editer(const char* colonne, int col, int ligne) {
  TBVSkinListe& l = *ListeParticipants;
  const bool rangeeCreation = ligne == l.FixedRows() - 1 && (l.ZoKOptions() & AvecCreation) != 0;
  if (std::string_view(colonne) == "ColParticipantAttributPdt") {
    if (!rangeeCreation) (void)ChangerGenrePersonnel(RangeeDeLigne(ligne));
    return;
  }
  if (std::string_view(colonne) == "ColParticipantCivilite") {
    if (!rangeeCreation) (void)ModifierCiviliteResponsable(RangeeDeLigne(ligne), ligne);
    return;
  }
  if (l.ListeInterne() == nullptr) return;
  if (Delegues()) {
    EditerDelegue(colonne, col, ligne, rangeeCreation);
    return;
  }
  if (rangeeCreation && Designation()) {
    (void)DesignerResponsables();
    return;
  }
  // True means that the input was validated and holds more than blanks. Callers still trim the
  // text before they use it.
  const auto saisir = [&](int c, QString& texte) {
    TypeToucheDeValidation touche = tvAucune;
    return EditerCelluleTexte(l.ListeInterne(), 0, c, ligne, static_cast<int>(LongueurNomParticipant), true, false,
                              nullptr, touche, texte) &&
           !texte.trimmed().isEmpty();
  };
  if (!rangeeCreation) {
    // A listed guardian's name or first names.
    const bool prenom = std::string_view(colonne) == "ColParticipantPreNom";
    // The row is found before the input opens, and the edit then goes by this number and not by
    // the line.
    const std::uint32_t rangee = RangeeDeLigne(ligne);
    const TLigneParticipantConseil* p = Contenus->Ligne(rangee);
    if (p == nullptr || p->Genre != GPC_ParentDEleve) return;
    QString texte = QString::fromStdString(prenom ? p->Prenom : p->Nom);
    if (saisir(col, texte)) (void)ModifierResponsable(rangee, prenom, texte.trimmed().toStdString());
    return;
  }
  QString nom;
  if (!saisir(col, nom)) return;
  // A staff member is created from the name alone, whereas a guardian goes on to a second input.
  if (Personnels() != nullptr) {
    (void)CreerPersonnel(nom.trimmed().toStdString());
    return;
  }
  // A guardian: the name, then the first name, creates him.
  QString prenom;
  const int colPrenom = l.NumeroColonne("ColParticipantPreNom");
  // Leaving the first name empty or cancelling it creates nothing, even though the name has been
  // typed.
  if (colPrenom >= 0 && saisir(colPrenom, prenom))
    (void)CreerResponsable(nom.trimmed().toStdString(), prenom.trimmed().toStdString());
}

// The delegates' counterpart of Editer: on the creation row it designates or creates, and on a
// listed delegate it edits the one field clicked. Each input must succeed before the base is asked
// for anything.
void TFicheListeParticipantsConseil::EditerDelegue(const char* colonne, int col, int ligne, bool rangeeCreation) {
  TBVSkinListe& l = *ListeParticipants;
  const std::string_view c(colonne);
  const auto saisir = [&](int k, QString& texte) {
    TypeToucheDeValidation touche = tvAucune;
    return EditerCelluleTexte(l.ListeInterne(), 0, k, ligne, static_cast<int>(LargeurNomEleveConseil), true, false,
                              nullptr, touche, texte) &&
           !texte.trimmed().isEmpty();
  };
  // Opens the date input over the cell of the given column and writes into the caller's value, so
  // that value must hold the date to start from.
  const auto date = [&](int k, double& d) {
    TypeToucheDeValidation touche = tvAucune;
    return EditerDateDansRectangle(l.ListeInterne(), l.RectangleDeCellule(k, ligne), false, 0, 0, false, {}, touche, d);
  };
  if (rangeeCreation && Designation()) {
    (void)DesignerDelegue();
    return;
  }
  if (rangeeCreation) {
    // The name, the first name, the birth date, then the class creates the delegate.
    TConvoqueSaisi saisie;
    QString nom, prenom;
    const int cPrenom = l.NumeroColonne("ColParticipantPreNom"), cDate = l.NumeroColonne("ColParticipantDateNaissance");
    // Name and first name are required: stopping at either one ends the creation.
    if (!saisir(col, nom) || cPrenom < 0 || !saisir(cPrenom, prenom)) return;
    saisie.Nom = nom.trimmed().toStdString();
    saisie.Prenom = prenom.trimmed().toStdString();
    // The birth date is optional here, its result being ignored: a cancelled input does not stop
    // the creation, and the class is asked next.
    if (cDate >= 0) (void)date(cDate, saisie.Naissance);
    // Without a class there is no delegate, so cancelling this last choice discards all that was
    // typed.
    if (ChoisirClasse && ChoisirClasse(saisie.Classe) && saisie.Classe != 0) (void)CreerDelegue(saisie);
    return;
  }
  const std::uint32_t rangee = RangeeDeLigne(ligne);
  const TLigneParticipantConseil* p = Contenus->Ligne(rangee);
  if (p == nullptr) return;
  // The value starts as a copy of the listed delegate, so the inputs open on his present data and
  // the fields not edited keep theirs.
  TConvoqueSaisi valeur{p->Nom, p->Prenom, p->DateNaissance, p->Classe, 0};
  if (c == "ColParticipantNom" || c == "ColParticipantPreNom") {
    const bool prenom = c == "ColParticipantPreNom";
    QString texte = QString::fromStdString(prenom ? p->Prenom : p->Nom);
    // A cancelled or blank input leaves the delegate as he was.
    if (!saisir(col, texte)) return;
    (prenom ? valeur.Prenom : valeur.Nom) = texte.trimmed().toStdString();
    (void)ModifierDelegue(rangee, prenom ? TChampConvoque::Prenom : TChampConvoque::Nom, valeur);
  } else if (c == "ColParticipantDateNaissance") {
    if (date(col, valeur.Naissance)) (void)ModifierDelegue(rangee, TChampConvoque::Naissance, valeur);
  } else if (c == "ColParticipantClasse") {
    // A convoked delegate is refused before anything opens.
    if (Contenus->EstOccupe(rangee)) {
      (void)ModifierDelegue(rangee, TChampConvoque::Classe, valeur);
      return;
    }
    if (ChoisirClasse && ChoisirClasse(valeur.Classe)) (void)ModifierDelegue(rangee, TChampConvoque::Classe, valeur);
  }
}

// Paints one cell of a listed participant. Without a canvas, a participant on the line or a known
// column it draws nothing.
void TFicheListeParticipantsConseil::PeindreCellule(const char* colonne, int ligne, std::uint8_t etat,
                                                   TRect& rect) {
  TBVSkinListe& l = *ListeParticipants;
  if (l.ListeInterne() == nullptr || l.ListeInterne()->Canevas() == nullptr) return;
  const std::uint32_t n = RangeeDeLigne(ligne);
  const TColonneListeConseils* c = ColonneNommee(Genre.Colonnes.data(), static_cast<int>(Genre.Colonnes.size()), colonne);
  if (n == 0 || c == nullptr) return;
  // A delegate's birth date and class, the school's own while students are managed and not
  // edited here, have the skin's list background (white when editable or consulted), unless
  // selected.
  const std::string_view nom(colonne);
  // A selected cell is left out so that its selection colour is not covered.
  if (Delegues() && (nom == "ColParticipantDateNaissance" || nom == "ColParticipantClasse") && (etat & gdSelected) == 0) {
    const bool lectureSeule = ElevesGeresConseil(Base) && !Services->Consultation();
    // The cell's text is drawn on the painter's brush.
    l.ListeInterne()->Canevas()->setBrush(
        VersQColor(lectureSeule ? TBVSkinListe::CouleurFondSkinListe(l.ListeInterne()) : TColor{0xFFFFFF}));
  }
  PeindreTexteListeSessions(&l, *c, Contenus->TexteColonne(n, colonne), rect);
}

namespace {
// The function given here runs when a staff card asks for a refresh, and the shared kit is first
// made at that moment or earlier by a window; nothing depends on it while static objects are
// built.
TServicesFichesPersonnelsConseil flpPersonnels([] { flpKit().ActualiserListe(0); });
}  // namespace

// Registers a maker for each kind of list, the two unavailability displays and the source of the
// participant prints. RetirerFichesParticipantsConseil undoes all of it.
void EnregistrerFichesListesParticipantsConseil(std::function<TNetBase*()> base) {
  InstallerServicesFichesPersonnels(&flpPersonnels);
  for (const TGenreListeParticipants& g : GenresListesParticipants())
    EnregistrerClasseFiche(g.Classe, [base, &g]() -> QWidget* {
      TNetBase* b = base ? base() : nullptr;
      if (b == nullptr) throw std::runtime_error("liste des participants de conseils sans base ouverte");
      return new TFicheListeParticipantsConseil(b, g);
    });
  EnregistrerFicheAffichageIndispoProf(base);
  EnregistrerFicheAffichageIndispoConseil(base);
  // Looks up the hosted list at each call and gives null when there is none, so the prints follow
  // the tab in use.
  SourceParticipantsConseilImp() = []() -> IParticipantsConseilImp* {
    return flpHebergee != nullptr ? &flpHebergee->Imprimables() : nullptr;
  };
}

// Supplies the registration with the application's main base. It is looked up at each call and is
// null as long as there is no kit, no application or one of another type.
void InstallerFichesParticipantsConseil() {
  EnregistrerFichesListesParticipantsConseil([]() -> TNetBase* {
    auto* application = ContexteKit() != nullptr && EtatAffichages().Application != nullptr
                            ? dynamic_cast<TApplicationClientServeur*>(&ApplicationKit())
                            : nullptr;
    return application != nullptr ? application->Contexte().BaseExistante(application->NumeroBasePrincipale())
                                  : nullptr;
  });
}

// Mirrors the registration. The print source is emptied and the staff services are set to null, so
// that neither leads back into this code afterwards.
void RetirerFichesParticipantsConseil() {
  for (const TGenreListeParticipants& g : GenresListesParticipants()) RetirerClasseFiche(g.Classe);
  RetirerFicheAffichageIndispoProf();
  RetirerFicheAffichageIndispoConseil();
  SourceParticipantsConseilImp() = nullptr;
  InstallerServicesFichesPersonnels(nullptr);
}

}  // namespace brevanor
