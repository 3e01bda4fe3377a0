/*
 * Shows the meeting sessions above the classes of the current session, and links the rules of the
 * meeting windows to the kit's dialogs, lists and displays. The window asks its two models for
 * rows and texts; the painters turn a grid row into an element through the vectors of displayed
 * numbers, which each refresh fills again. A selection or an edit goes to the sessions' model
 * first and the class list is reread after it, because the classes depend on the current session.
 * The kit's services answer the models' questions and run the choosers, most of which share one
 * selection dialog. The end of the code registers the meeting windows and print services and takes
 * them away again; the objects behind the program-wide print pointers live here, so those pointers
 * are cleared before the objects go.
 */
#include "meetings/ui/meetings/FicheListeSessionRencontre.h"

#include <QApplication>
#include <algorithm>
#include <QFont>
#include <QPainter>
#include <stdexcept>

#include "app/application/ApplicationClientServeur.h"
#include "app/windows/ApplicationZOK.h"
#include "kernel/Traduire.h"
#include "meetings/ui/councils/PeintresListesSessions.h"
#include "meetings/ui/meetings/DesideratasRencontreFiche.h"
#include "meetings/ui/meetings/FicheGrilleRencontre.h"
#include "meetings/ui/meetings/IndisponibiliteRencontreFiches.h"
#include "meetings/ui/meetings/OngletsResponsable.h"
#include "meetings/ui/meetings/PlanningRencontreFiche.h"
#include "meetings/ui/meetings/FicheCreationSessionRencontre.h"
#include "meetings/ui/meetings/FicheListeRencontre.h"
#include "meetings/ui/meetings/FicheListesPersonnesRencontre.h"
#include "meetings/ui/meetings/FicheRencontre.h"
#include "meetings/ui/meetings/FicheTableRencontre.h"
#include "meetings/ui/meetings/models/ChoixEtClassesSession.h"
#include "meetings/ui/meetings/models/ImpressionsFenetresRencontres.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "model/courses/Classes.h"
#include "model/courses/Professeurs.h"
#include "ui/coursedialogs/FicheListeSelection.h"
#include "ui/coursedialogs/FicheSelection.h"
#include "ui/coursedialogs/models/ListeSelection.h"
#include "ui/coursedialogs/models/SelectionDialogue.h"
#include "ui/coursedialogs/models/SessionSelection.h"
#include "ui/coursedialogs/models/EtatListeSelection.h"
#include "ui/coursedialogs/ListesSelectionPeintres.h"
#include "ui/displays/ChoixRessources.h"
#include "ui/kit/windows/MessagesOptions.h"
#include "ui/kit/windows/PatienceSkin.h"
#include "ui/kit/windows/PlacementEcran.h"
#include "ui/kit/windows/SaisiesStd.h"
#include "ui/parameters/FicheSaisieNombre.h"
#include "ui/sheets/students/models/ServicesFichesEleves.h"
#include "model/administration/ResponsablesEleve.h"
#include "print/lists/meetings/ImpressionsRencontresImp.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SaisieDateRectangle.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Dialogues.h"
#include "ui/kit/windows/Messages.h"
#include "ui/resources/ModificationsListes.h"

namespace brevanor {

namespace {

// The name the window is registered under; the removal at the end uses the same constant, so both
// must stay on one string.
constexpr const char* flrClasse = "TFicheListeSessionRencontre";

// The model's strings are read as UTF-8, which is what fromStdString expects.
QString flrTexte(const std::string& t) { return QString::fromStdString(t); }

// Null without a kit context or an application. The context is tested before the display state is
// read, and callers must accept null.
TBVbsSkinData* flrSkin() {
  return ContexteKit() != nullptr && EtatAffichages().Application != nullptr ? EtatAffichages().Application->SkinPrincipale()
                                                                              : nullptr;
}

// A widget's place on the screen (none, or hidden: an empty rectangle).
TRect flrEcran(const QWidget* w) {
  // The empty rectangle has a meaning for the callers: they test its width or emptiness and then
  // place the dialog without an anchor or look for another one.
  if (w == nullptr || !w->isVisible()) return {};
  const QPoint coin = w->mapToGlobal(QPoint(0, 0));
  return {coin.x(), coin.y(), coin.x() + w->width(), coin.y() + w->height()};
}

// A source whose one genre offers only the elements given.
class flrSourceRestreinte : public TSourceSelectionBase {
 public:
  // The list of allowed elements is kept by reference, not copied: the vector given must outlive
  // the source, and a temporary must not be passed.
  flrSourceRestreinte(TNetBase* base, std::uint8_t genre, const std::vector<std::uint32_t>& seulement)
      : TSourceSelectionBase(base), Genre(genre), Seulement(seulement) {}
  std::vector<std::uint32_t> Elements(std::uint8_t genre) override {
    std::vector<std::uint32_t> e = TSourceSelectionBase::Elements(genre);
    // The genre restricted loses what is not in the given list but keeps the base class's order;
    // another genre passes unfiltered. An empty list therefore leaves no row, which is the case
    // SansLigne answers in the chooser.
    if (genre == Genre)
      std::erase_if(e, [this](std::uint32_t n) { return std::ranges::find(Seulement, n) == Seulement.end(); });
    return e;
  }

 private:
  std::uint8_t Genre;
  const std::vector<std::uint32_t>& Seulement;
};

// A chooser of the meeting windows on the selection dialog: the kind's rows under the columns
// given, several to pick, with its caption and cancel texts; the list's edit gesture on a row
// validates when asked; the typed text finds the row Recherche gives (the rows' elements in
// their order, 0 for a row of none).
struct flrChoix {
  // The selection kind, not a resource genre: flrChoisir converts it with
  // GenreRessourceDeSelection before comparing it with the rows.
  std::uint8_t Genre = 0;
  std::string CleTitre, CleFermer;
  std::vector<TFicheSelection::TColonneElements> Colonnes;
  TListOptions Lignes = goHorzLine;
  // When true, the inner list becomes editable, so that its edit gesture reaches the dialog as a
  // validation.
  bool EditionValide = false;
  // Called, the choice refused, when the dialog has no row; nil: the dialog opens empty.
  std::function<void()> SansLigne;
  // Gets one entry per row of the dialog, so the rank it returns can be used directly as a row
  // number.
  std::function<std::uint32_t(const std::vector<std::uint32_t>&, const std::string&)> Recherche;
};

// Opens it beside the screen rectangle given (an empty one: at the dialog's place). True with
// the elements of the picked rows added when validated; false when cancelled or when nothing is
// picked.
bool flrChoisir(ISourceSelection& source, const flrChoix& choix, const TRect& ancre, std::vector<std::uint32_t>& elements) {
  // Declared before the dialog, and so destroyed after it: the dialog works on this session until
  // it is deleted.
  TSessionSelection session;
  std::unique_ptr<TFicheSelection> d(TFicheSelection::Creer(session, source));
  TFicheSelection* dialogue = d.get();
  d->hide();
  // The rows are loaded here, before the columns are replaced and before the row count is tested
  // below.
  d->Preparer(choix.Genre, 0, false, false, false);
  d->SetCaption(flrTexte(TraduireOuCle(choix.CleTitre)));
  d->BoutonAnnuler->SetCaption(flrTexte(TraduireOuCle(choix.CleFermer)));
  d->RemplacerColonnes(choix.Colonnes);
  // Without title rows the first element stands on the first grid row.
  d->ListeSelection->SetFixedRows(0);
  d->ListeSelection->SetZoKOptions(TZoKOptions(AvecMultiSelec | AvecModification));
  d->ListeSelection->ListeInterne()->SetOptions(choix.Lignes);
  d->ListeSelection->ListeInterne()->Editable = choix.EditionValide;
  // Tested before the dialog is run, so the user sees the caller's message instead of an empty
  // window. The comma runs the callback and then returns false.
  if (choix.SansLigne && d->NombreLignesListe() == 0) return choix.SansLigne(), false;
  // The elements of the rows, in their order (0: a row of none).
  const std::uint8_t genre = GenreRessourceDeSelection(choix.Genre);
  // Moves the session's table cursor row by row. One entry is pushed for each row, even one
  // without an element, so that entry k - 1 stays the element of row k; skipping the zeros here
  // would shift the rows after them.
  const auto elementsDesLignes = [dialogue, genre] {
    std::vector<std::uint32_t> c;
    TListeSelection& table = dialogue->Session->Liste;
    for (std::uint32_t ligne = 1; ligne <= dialogue->NombreLignesListe(); ++ligne) {
      // The move may land on another article, so the row reached is compared with the row asked
      // before its contents are read.
      const TypeLigneSelection* l = table.AllerALigne(ligne) && table.LigneDeArticle() == ligne ? table.Courante() : nullptr;
      // A partition or a row of another genre counts as 0 and cannot be picked.
      c.push_back(l != nullptr && l->Genre == genre && l->EstPartition == 0 ? l->Numero : 0);
    }
    return c;
  };
  // Stays an empty function when the choice has no search; the dialog receives it as such.
  std::function<int(const QString&)> recherche;
  if (choix.Recherche)
    recherche = [&choix, elementsDesLignes](const QString& texte) {
      return static_cast<int>(choix.Recherche(elementsDesLignes(), texte.toStdString()));
    };
  // Filled by the validation below and copied to the caller at the end, so a cancelled dialog
  // leaves the caller's vector as it was.
  std::vector<std::uint32_t> choisis;
  // The rows picked, read while the dialog still shows.
  const auto valider = [dialogue, elementsDesLignes, &choisis] {
    const std::vector<std::uint32_t> c = elementsDesLignes();
    for (int i = 1; i <= dialogue->ListeSelection->NombreLignesSelectionnees(); ++i) {
      const std::size_t ligne = dialogue->ListeSelection->LigneSelectionnee(i);
      // Selected rows count from 1: with c = {12, 0, 31}, rows 2 and 3 selected give the single
      // element 31, row 2 having none.
      if (ligne >= 1 && ligne <= c.size() && c[ligne - 1] != 0) choisis.push_back(c[ligne - 1]);
    }
    // The validation is accepted even when nothing usable was picked; the test on choisis after
    // the dialog turns that case into a refusal.
    return true;
  };
  // An empty anchor has a width of 0, and the dialog is then not placed beside it.
  d->Session->Etat.PlacerPresDuRectangle = ancre.Largeur() > 0;
  if (d->Executer(ancre, d->NombreElementsSelectionnes(), valider, recherche, false, 0) != 1 || choisis.empty())
    return false;
  // Added after what the caller already had; nothing is cleared and duplicates are not looked for.
  elements.insert(elements.end(), choisis.begin(), choisis.end());
  return true;
}

// The session list control of the sessions' display, when it shows.
TBVSkinListe* flrListeSessions() {
  // ListeCourante may be unset while another display shows, hence the second null answer. The
  // control returned belongs to its display and is not to be kept.
  if (ContexteKit() == nullptr) return nullptr;
  const auto& liste = SelectionsParGenre()[GenreSessionsRencontre].ListeCourante;
  return liste ? liste->Liste() : nullptr;
}

// The services for the running program. Many methods begin by testing the kit context and give a
// neutral answer without it, so the models can call them with no window open.
class TServicesRencontresKit : public IServicesRencontres {
 public:
  explicit TServicesRencontresKit(TNetBase* base) : Base(base) {}
  bool Consultation() override { return Kit.ConsultationSeule(); }
  bool Question(const std::string& texte) override { return Kit.Question(texte, true); }
  TReponsePauseRencontres QuestionAvecAnnuler(const std::string& texte) override {
    // An answer other than Yes or No, such as closing the message, counts as Annuler.
    const int r = AfficherMessage(true, texte, {}, 1, MDBYes | MDBNo | MDBCancel);
    return r == mrYes ? TReponsePauseRencontres::Oui : r == mrNo ? TReponsePauseRencontres::Non
                                                                 : TReponsePauseRencontres::Annuler;
  }
  void Information(const std::string& texte) override { AfficherMessage(false, texte, {}, 0, MDBOk); }
  void InformationTitree(const std::string& titre, const std::string& texte) override {
    AfficherMessage(false, texte, titre, 0, MDBOk);
  }
  void Bip() override { QApplication::beep(); }
  // The plain refresh is the refresh after a choice with the list included.
  void ActualiserAffichages() override { ActualiserAffichagesApresChoix(true); }
  void ActualiserAffichagesApresChoix(bool avecListe) override {
    if (ContexteKit() == nullptr) return;
    // The kit refreshes the list when the display has one, else the display window: the
    // window is refreshed after its list too, so that a display beside a list (the table, the
    // planning, a grid, a page) shows the new contents.
    const bool parLaListe = avecListe && brevanor::GenreAffichageCourant() != 0;
    // The namespace is written out because this class has methods of the same names, which an
    // unqualified call would find first. With a list asked and a display genre other than 0, two
    // refreshes follow: the list, then the display window. With genre 0, or without the list, the
    // first call is enough. The genre is read before the first refresh.
    brevanor::ActualiserAffichages(avecListe, true, 1, 1);
    if (parLaListe) brevanor::ActualiserAffichages(false, true, 1, 1);
  }
  bool AffichageRencontresSansListe() override {
    if (ContexteKit() == nullptr || EtatAffichages().Groupes == nullptr) return false;
    const TGroupesDeTravailApp& g = *EtatAffichages().Groupes;
    // True on the meetings' tab when the display is neither LISTE nor ZOK, the two that show the
    // meeting list; false on another tab.
    return g.EstOngletCourant("RENC", "RENC") && !g.EstAffichageCourant("RENC", "RENC", "LISTE") &&
           !g.EstAffichageCourant("RENC", "RENC", "ZOK");
  }
  void ReafficherFicheRencontre(bool montrer) override {
    if (ContexteKit() == nullptr) return;
    // The program's single meeting card. To show it, it is rebuilt at once; otherwise it is marked
    // and then asked to redisplay itself, the mark being set before the call.
    TFicheRencontre& fiche = FicheRencontreProgramme();
    if (montrer) {
      fiche.Reconstruire(Base, true);
      return;
    }
    fiche.AReafficher = true;
    fiche.Reafficher(Base, true);
  }
  void SelectionnerSessions(const std::vector<std::uint32_t>& sessions) override {
    Kit.RemplacerSelection(GenreSessionsRencontre, sessions);
  }
  // Passes these same services on, so the session dialog asks its questions and refreshes through
  // them.
  bool DialogueSession(std::uint8_t mode) override { return EditerSessionRencontreParDialogue(Base, *this, mode); }
  bool ChoisirPeriode(std::uint32_t& periode) override {
    // Opens beside the session list when that list is visible; otherwise the rectangle is empty
    // and the dialog takes its own place.
    return ChoisirPeriodeSessionRencontre(Base, flrEcran(flrListeSessions()), periode);
  }
  bool ChoisirClasses(std::vector<std::uint32_t>& classes, const TRect& ancre) override {
    return ChoisirClassesSessionRencontre(Base, ancre, classes);
  }
  std::uint8_t GenreAffichageCourant() override { return Kit.GenreAffichageCourant(); }
  bool ElementValideGenre(std::uint8_t genre, std::uint32_t element) override {
    // The genre indexes an array, so it is checked against the number of genres first.
    if (ContexteKit() == nullptr || genre >= NombreGenresAffichage) return false;
    const TypeInfosListe& infos = SelectionsParGenre()[genre];
    std::uint32_t numero = 0, second = 0;
    std::uint8_t g = 0, secondGenre = 0;
    // A genre whose list registered no callback has no valid element. Only the yes or no is used;
    // the numbers and genres read back are dropped.
    return infos.RessourceDElement && infos.RessourceDElement(element, numero, g, second, secondGenre);
  }
  void RemplacerSelectionGenre(std::uint8_t genre, const std::vector<std::uint32_t>& elements) override {
    Kit.RemplacerSelection(genre, elements);
  }
  void Patienter(const std::string& texte, const std::function<void()>& travail) override {
    ExecuterAvecPatienceSkin(flrTexte(texte), travail);
  }
  bool ChoisirMatiereRencontre(std::uint32_t& matiere, const std::string& cleTitre, const std::string& cleAnnuler,
                               const TRect& ancre) override {
    // Without a place of its own, beside the meetings' list when it shows, else beside the
    // screen's work area.
    TRect a = ancre;
    // An anchor given by the caller wins and skips this search. Without a kit context the
    // rectangle stays empty and goes on as it is.
    if (a.Vide() && ContexteKit() != nullptr) {
      const auto& liste = SelectionsParGenre()[GenreRencontres].ListeCourante;
      a = flrEcran(liste ? liste->Liste() : nullptr);
      if (a.Vide()) {
        const TRectangleFenetre z = ZoneEcranKit(true);
        // The window rectangle has other field names than TRect, hence the copy in the order left,
        // top, right, bottom.
        a = {z.Gauche, z.Haut, z.Droite, z.Bas};
      }
    }
    return ServicesFichesEleves().ChoisirMatiere(a.Left, a.Top, a.Right, a.Bottom, matiere, cleTitre, cleAnnuler);
  }
  // The number entry window in its meeting-length mode, opened on the current length.
  bool SaisirDureeRencontre(std::int32_t courante, std::int32_t& duree) override {
    // The entry works on a copy: when it is cancelled, duree keeps the value the caller put there.
    std::int32_t valeur = courante;
    if (SaisirValeurNumerique(static_cast<std::uint8_t>(TModeSaisieNombre::DureeRencontre), valeur) != mrOk)
      return false;
    duree = valeur;
    return true;
  }
  void MontrerOngletRencontres() override {
    if (ContexteKit() == nullptr || EtatAffichages().Application == nullptr) return;
    // Another kind of application has no such tab, so the cast gives null and nothing happens. The
    // result of the activation is ignored.
    if (auto* a = dynamic_cast<TApplicationClientServeurGraphiqueZOK*>(&ApplicationKit()))
      (void)a->ActiverAffichage("RENC", "RENC", false, {});
  }
  std::vector<std::uint32_t> ElementsSelectionnesGenre(std::uint8_t genre) override {
    return Kit.ElementsSelectionnes(genre);
  }
  bool GestionQuotidienne() override {
    auto* a = ContexteKit() != nullptr && EtatAffichages().Application != nullptr
                  ? dynamic_cast<TApplicationClientServeurGraphiqueZOK*>(&ApplicationKit())
                  : nullptr;
    // Without the graphical application the answer is true: the debug option can switch daily
    // management off only where that application exists.
    return a == nullptr || a->OptionsDebug.Active(OptionDebugGestionQuotidienne);
  }
  void ActiverGrilleRencontre(const std::string& onglet) override {
    if (ContexteKit() == nullptr || EtatAffichages().Application == nullptr) return;
    // The same activation as for the meetings' tab, but on the tab given and with its display ZOK
    // asked by name.
    if (auto* a = dynamic_cast<TApplicationClientServeurGraphiqueZOK*>(&ApplicationKit()))
      (void)a->ActiverAffichage("RENC", onglet, false, "ZOK");
  }
  IFicheAffRencontre* FicheAffRencontreCourante() override {
    if (ContexteKit() == nullptr || EtatAffichages().Groupes == nullptr) return nullptr;
    // Null also when the current display does not implement the meetings' interface; the caller
    // has to test it.
    return dynamic_cast<IFicheAffRencontre*>(EtatAffichages().Groupes->FicheAffichageCourante());
  }
  bool ChoisirElevesRencontre(std::uint32_t classe, std::vector<std::uint32_t>& eleves) override {
    // The window's whole state, declared here because the callbacks below hold references to it.
    // They stay valid as long as the window is used within this call.
    TEtatListeSelection etat;
    etat.Eleves.ClasseRencontres = classe;
    TFicheListeSelection* fenetre = nullptr;
    // Runs when the window closes, while its list still holds the selection. Another result than
    // OK leaves the students untouched.
    const auto fermeture = [&etat, &eleves](QWidget* sender, int resultat) {
      auto* f = dynamic_cast<TFicheListeSelection*>(sender);
      if (f == nullptr || resultat != ResultatListeOK) return;
      const std::vector<const TypeLigneListeSelection*> index = etat.Lignes.Index1();
      for (int i = 1; i <= f->ListeSelection->NombreLignesSelectionnees(); ++i) {
        // The list counts selected rows from 1 and the index vector from 0: row 1 is index 0. A
        // row outside the vector is skipped.
        const int r = static_cast<int>(f->ListeSelection->LigneSelectionnee(i)) - 1;
        if (r < 0 || r >= static_cast<int>(index.size())) continue;
        const TypeLigneListeSelection* l = index[static_cast<std::size_t>(r)];
        // Only rows that stand for a student with a number are taken, so another kind of row
        // caught in a multiple selection adds nothing.
        if (l->Genre == LigneSelectionEleve && l->Numero != 0) eleves.push_back(l->Numero);
      }
    };
    TNetBase* base = Base;
    const int resultat = ChoisirDansListe(
        fenetre, etat, nullptr, QPoint(300, 200), flrTexte(TraduireOuCle("FicLstSelectionSelectionnez")), {},
        [base, &etat](void*, int) { SurAucunEleveRencontre(base, etat.Eleves); }, false, fermeture,
        InitialiseurElevesRencontres(Base));
    // The chooser hands its window back through the pointer, and it is deleted here, after the
    // callback has read the rows. If no window was made the pointer is still null, which delete
    // accepts.
    delete fenetre;
    return resultat == ResultatListeOK && !eleves.empty();
  }
  bool ChoisirProfesseursRencontre(const std::vector<std::uint32_t>& proposes,
                                   std::vector<std::uint32_t>& professeurs) override {
    if (Base == nullptr) return false;
    // Only the teachers offered, by name and first name.
    flrSourceRestreinte source(Base, static_cast<std::uint8_t>(GenreProfesseur), proposes);
    flrChoix choix;
    choix.Genre = SelectionProfesseursRencontres;
    choix.CleTitre = "WinAffRencontreProfesseurs";
    choix.CleFermer = "WinAffRencontreFermer";
    TFicheSelection::TColonneElements nom;
    nom.Nom = "1";
    nom.Largeur = 120;
    TNetBase* base = Base;
    nom.Texte = [base](std::uint8_t, std::uint32_t p) { return TAccesProfesseurs::GetNomFormate(base, p, 2); };
    choix.Colonnes = {nom};
    // Called when none of the teachers offered gives a row. The message appears only while
    // confirmations are active; the choice is refused in both cases.
    choix.SansLigne = [this] {
      if (ConfirmationsActives())
        InformationTitree(TraduireOuCle("WinAffRencontreCreationImpossible"),
                          TraduireOuCle("WinAffRencontreLesResponsablesRencontrent"));
    };
    // Beside the top-left corner of the students' list, else beside the screen's work area.
    TRect ancre;
    const QWidget* eleves = nullptr;
    if (ContexteKit() != nullptr)
      if (const auto& liste = SelectionsParGenre()[GenreElevesRencontre].ListeCourante) eleves = liste->Liste();
    // Only the corner of the students' list is used, with a fixed box of 100 by 200: a list at
    // (300, 150) gives the anchor (300, 150, 400, 350).
    if (const TRect l = flrEcran(eleves); !l.Vide())
      ancre = {l.Left, l.Top, l.Left + 100, l.Top + 200};
    else {
      const TRectangleFenetre z = ZoneEcranKit(true);
      ancre = {z.Gauche, z.Haut, z.Droite, z.Bas};
    }
    return flrChoisir(source, choix, ancre, professeurs);
  }
  bool ChoisirSalleRencontre(std::uint32_t& salle) override {
    TEtatChoixRessources etat;
    // The choice comes back as an optional list of pairs of genre and number; an unset one means
    // that the user gave up.
    const auto choisies = ChoisirRessourcesPlanningDeBase(Base, etat, static_cast<std::uint8_t>(GenreSalle));
    if (!choisies) return false;
    // One room is wanted: the first pair that is a room with a number ends the search, and later
    // ones are ignored. The comma stores the number and then returns true.
    for (const auto& [genre, numero] : *choisies)
      if (genre == GenreSalle && numero != 0) return salle = numero, true;
    return false;
  }
  // The confirmation with a box for each guardian, Yes enabled while one is ticked.
  bool ChoisirResponsablesSurCreation(std::uint32_t eleve, std::uint8_t& option) override {
    TypeResponsablesEleve re;
    // A student without guardians gets no dialog, and option is left as it was.
    if (TResponsablesEleve::PourEleve(Base, eleve, &re) == 0) return false;
    TBVbsSkinData* skin = ContexteKit() != nullptr && EtatAffichages().Application != nullptr
                              ? EtatAffichages().Application->SkinPrincipale()
                              : nullptr;
    std::unique_ptr<TBVConfirmationNCheckBox> boite(TBVConfirmationNCheckBox::Creer(nullptr, skin));
    INCheckBox& n = *boite->NCheckBox;
    // A plain pointer for the callback; boite keeps ownership and outlives the dialog's run.
    TBVConfirmationNCheckBox* b = boite.get();
    const auto suivre = [b, &n](QWidget*) {
      // The button may be missing, hence the test. Both boxes are read at every click, so
      // unticking the last one disables Yes again.
      if (TBVbsSkinButton* oui = b->Bouton(BVBYes)) oui->setEnabled(n.EstCoche("Resp1") || n.EstCoche("Resp2"));
    };
    n.SetMessage(flrTexte(TraduireOuCle("WinAffRencontreChoisirResponsableSurCreation")));
    n.AjouterCheckBox(flrTexte(CiviliteNomResponsable(Base, re.Responsable1)), 0, "Resp1", 1, false, suivre);
    n.AjouterCheckBox(flrTexte(CiviliteNomResponsable(Base, re.Responsable2)), 0, "Resp2", 2, false, suivre);
    // Called once by hand because both boxes start unticked: Yes is then disabled from the
    // opening, before a first click.
    suivre(nullptr);
    if (ResultatDuBouton(b, b->Executer()) != mrYes) return false;
    const bool un = n.EstCoche("Resp1"), deux = n.EstCoche("Resp2");
    // Keeps the rule that a true answer names at least one guardian, even if Yes was reached some
    // other way.
    if (!un && !deux) return false;
    // The two choices add up: 1 for the first guardian, 2 for the second, 3 for both.
    option = un && deux ? 3 : un ? 1 : 2;
    return true;
  }
  void MettreAJourArborescence() override {
    if (ContexteKit() == nullptr || EtatAffichages().Groupes == nullptr) return;
    // The tree reports whether it changed; nobody needs the answer here.
    bool change = false;
    EtatAffichages().Groupes->MettreAJourArborescence(change);
  }

 private:
  // Not owned: the base must outlive the services.
  TNetBase* Base;
  TServicesModificationsListesKit Kit;
};

}  // namespace

std::unique_ptr<IServicesRencontres> CreerServicesRencontresKit(TNetBase* base) {
  return std::make_unique<TServicesRencontresKit>(base);
}

bool ChoisirPeriodeSessionRencontre(TNetBase* base, const TRect& ancre, std::uint32_t& periode) {
  // The decltype gives an empty list of the right type for a null base without running the
  // function: its operand is not evaluated.
  const auto periodes = base != nullptr ? PeriodesChoixSessionRencontre(base) : decltype(PeriodesChoixSessionRencontre(base)){};
  // With no period to offer, the dialog is not opened and periode is unchanged.
  if (periodes.empty()) return false;
  TSessionSelection session;
  TSourceSelectionBase source(base);
  std::unique_ptr<TFicheSelection> d(TFicheSelection::Creer(session, source));
  d->hide();
  // A free selection: the rows do not come from the source but from periodes, whose size is given
  // when the dialog runs and whose texts the painter below writes.
  d->Preparer(SelectionLibre, 0, false, false, false);
  d->SetCaption(flrTexte(TraduireOuCle("WinAffSessionRencontrePeriodeSession")));
  d->BoutonAnnuler->SetCaption(flrTexte(TraduireOuCle("WinAffSessionRencontreAnnuler")));
  TBVSkinListe* l = d->ListeSelection;
  l->SupprimerColonnes();
  l->SetFixedRows(0);
  // No AvecMultiSelec here, unlike the shared chooser: one period is picked.
  l->SetZoKOptions(TZoKOptions(AvecModification));
  l->ListeInterne()->SetOptions(goFixedHorzLine | goHorzLine | goThumbTracking);
  // Holds periodes by reference. The vector is declared before the dialog and so is destroyed
  // after it, which keeps the painter valid to the end.
  l->AjouterColonne("1", 140, {}, {}, [l, &periodes](TZoKCustomList*, int, int r, TListZoKDrawState etat, TRect& rect) {
    QPainter* p = l->Canevas();
    const int rang = r - l->FixedRows();
    if (p == nullptr || rang < 0 || rang >= static_cast<int>(periodes.size())) return;
    const bool choisie = (etat & gdSelected) != 0;
    // The brush, font and pen are changed for this cell alone; save and restore keep them from
    // reaching the next cells.
    p->save();
    p->fillRect(VersQRect(rect), VersQColor(choisie ? l->ListeInterne()->CouleurSelection() : clWhite));
    QFont f = p->font();
    f.setBold(true);
    p->setFont(f);
    p->setPen(choisie ? QColor(Qt::white) : QColor(Qt::black));
    DessinerTexteCelluleSansFond(*p, rect, 3, 0, flrTexte(periodes[static_cast<std::size_t>(rang)].second),
                                 DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
    p->restore();
  });
  d->Session->Etat.PlacerPresDuRectangle = ancre.Largeur() > 0;
  // Refused when the dialog is cancelled, or validated with no row selected.
  if (d->Executer(ancre, static_cast<std::uint32_t>(periodes.size()), {}, {}, false, 0) != 1 ||
      l->NombreLignesSelectionnees() == 0)
    return false;
  // The selection counts the rows from 1.
  const auto rang = static_cast<std::size_t>(l->LigneSelectionnee(1));
  // Both bounds are checked before the subtraction: row 1 is periodes[0], and a 0 would wrap round
  // in this unsigned type.
  if (rang < 1 || rang > periodes.size()) return false;
  periode = periodes[rang - 1].first;
  return true;
}

bool ChoisirClassesSessionRencontre(TNetBase* base, const TRect& ancre, std::vector<std::uint32_t>& classes) {
  if (base == nullptr) return false;
  TSourceSelectionBase source(base);
  // The options, columns and search are prepared here; flrChoisir does the rest and adds the
  // classes picked to the caller's vector.
  flrChoix choix;
  choix.Genre = SelectionClasses;
  choix.CleTitre = "FicAffListeClasseSessionRencontreClasses";
  choix.CleFermer = "FicAffListeClasseSessionRencontreFermer";
  TFicheSelection::TColonneElements nom;
  nom.Nom = "1";
  nom.Largeur = 138;
  nom.Texte = [base](std::uint8_t, std::uint32_t classe) { return TAccesClasses::GetNom(base, classe); };
  choix.Colonnes = {nom};
  choix.Lignes = goFixedHorzLine | goHorzLine;
  choix.EditionValide = true;
  // Typing in the dialog finds a class: the rank computed from the typed text is the row to reach,
  // counted on the same rows as the list.
  choix.Recherche = [base](const std::vector<std::uint32_t>& lignes, const std::string& texte) {
    return static_cast<std::uint32_t>(RangClasseTapee(base, lignes, texte));
  };
  return flrChoisir(source, choix, ancre, classes);
}

TFicheListeSessionRencontre::TFicheListeSessionRencontre(TNetBase* base, IServicesRencontres* services, QWidget* parent)
    : TCustomFicheListe(parent),
      PanelListeSessionRencontre(new TBVSkinPanel(this)),
      PanelTitreListeSessionRencontre(new TBVSkinPanelTitre(PanelListeSessionRencontre)),
      ListeSessions(new TBVSkinListe(PanelListeSessionRencontre)),
      PanelFenetreClasseRencontre(new TBVSkinPanel(PanelListeSessionRencontre)),
      PanelTitre(new TBVSkinPanelTitre(PanelFenetreClasseRencontre)),
      ListeClasseSession(new TBVSkinListe(PanelFenetreClasseRencontre)),
      Base(base) {
  // Services given by the caller are not owned and must outlive the window. Otherwise the window
  // makes its own and holds them in ServicesKit, because both models receive a plain pointer.
  if (services == nullptr) {
    ServicesKit = CreerServicesRencontresKit(base);
    services = ServicesKit.get();
  }
  ModeleListe = std::make_unique<TModeleListeSessionsRencontre>(base, services);
  Classes = std::make_unique<TModeleClassesSessionRencontre>(base, services);
  resize(520, 480);
  PanelListeSessionRencontre->BevelOuter = bvNone;
  PanelFenetreClasseRencontre->BevelOuter = bvNone;
  PanelTitreListeSessionRencontre->SetTypeTitre(TT_Principal);
  PanelTitre->SetTypeTitre(TT_Principal);
  for (TBVSkinListe* l : {ListeSessions, ListeClasseSession}) {
    l->SurAccederAuPremier = [](QWidget*, TListCoord) { return true; };
    l->SurAvancer = [](QWidget*, TListCoord) { return true; };
    l->SurAfficherInfos = [](QWidget*) {};
    // Consultation is asked at each request rather than stored, so a change of mode counts without
    // rebuilding the list. Both lists follow the sessions' model for this.
    l->SurRequeteCreation = [this](QWidget*, TListCoord) { return !ModeleListe->Servir().Consultation(); };
    l->SurRequeteModification = [this](QWidget*, TListCoord) { return !ModeleListe->Servir().Consultation(); };
    l->SurRequeteSuppression = [this](QWidget*, TListCoord) { return !ModeleListe->Servir().Consultation(); };
    if (TZoKStringList* interne = l->ListeInterne()) interne->SetDefaultRowHeight(19);
  }
  if (TZoKStringList* interne = ListeSessions->ListeInterne()) {
    interne->LibelleCreationCourt = flrTexte(TraduireOuCle("FicListeSessionRencontreNouveauCourt"));
    interne->LibelleCreationLong = flrTexte(TraduireOuCle("FicListeSessionRencontreNouveauLong"));
  }
  if (TZoKStringList* interne = ListeClasseSession->ListeInterne()) {
    interne->LibelleCreationCourt = flrTexte(TraduireOuCle("FicListeClasseSessionRencontreNouveauCourt"));
    interne->LibelleCreationLong = flrTexte(TraduireOuCle("FicListeClasseSessionRencontreNouveauLong"));
  }
  for (TBVSkinListe* l : {ListeSessions, ListeClasseSession}) l->SetTaillePoliceCreation(TaillePoliceCreation(l));
  // A dragged session is named by the current session; a dragged class by the first selected
  // one's name, white on red.
  ListeSessions->SurAccederInfoFantome = [this](QWidget*, int, int) {
    return flrTexte(TSessionRencontre::GetLibelle(Base, ModeleListe->SessionCourante()));
  };
  ListeClasseSession->SurAccederInfoFantome = [this](QWidget*, int, int) {
    // LigneSelectionnee counts from 1 without the fixed rows, ClasseDeLigne expects a grid row.
    // With 2 fixed rows, the first selected row 1 becomes grid row 2, and so rank 0. Nothing
    // selected gives an empty name.
    const std::uint32_t classe = ListeClasseSession->NombreLignesSelectionnees() > 0
                                     ? ClasseDeLigne(ListeClasseSession->LigneSelectionnee(1) + ListeClasseSession->FixedRows() - 1)
                                     : 0;
    return flrTexte(classe != 0 ? TAccesClasses::GetNom(Base, classe) : std::string());
  };
  ListeClasseSession->SurAccederCouleursFantome = [](QWidget*, TColor& fond, TColor& forme) {
    // A TColor holds blue, green, red from the high byte down, so 0x0000FF is red.
    fond = 0x0000FF;
    forme = 0xFFFFFF;
  };
  ListeSessions->SurSelection = [this](QWidget*) { SessionsSelectionnees(); };
  ListeSessions->SurSuppression = [this](QWidget*) {
    // The deletion concerns the model's current session, not the list of selected rows. The lists
    // are reread only when the model did delete.
    if (ModeleListe->Supprimer(ModeleListe->SessionCourante())) Actualiser(0);
  };
  ListeClasseSession->SurSuppression = [this](QWidget*) {
    // All selected classes are gathered before the deletion, since the refresh after it replaces
    // ClassesAffichees and the ranks would then point elsewhere.
    std::vector<std::uint32_t> selection;
    for (int i = 1; i <= ListeClasseSession->NombreLignesSelectionnees(); ++i) {
      const int rang = ListeClasseSession->LigneSelectionnee(i) - 1;
      if (rang >= 0 && rang < static_cast<int>(ClassesAffichees.size()))
        selection.push_back(ClassesAffichees[static_cast<std::size_t>(rang)]);
    }
    if (Classes->Supprimer(selection)) ActualiserClasses();
  };
  // Stays hidden until Installer has given it a host and contents.
  PanelListeSessionRencontre->hide();
}

TFicheListeSessionRencontre::~TFicheListeSessionRencontre() = default;

std::uint32_t TFicheListeSessionRencontre::SessionDeLigne(int ligne) const {
  // Grid row to session. With 2 fixed rows and 3 sessions, rows 2 to 4 give the three sessions;
  // row 1, the creation row, and row 5 give 0. Callers read 0 as no session.
  const int rang = ligne - ListeSessions->FixedRows();
  return rang >= 0 && rang < static_cast<int>(SessionsAffichees.size()) ? SessionsAffichees[static_cast<std::size_t>(rang)]
                                                                        : 0;
}

std::uint32_t TFicheListeSessionRencontre::ClasseDeLigne(int ligne) const {
  // The same conversion for the classes, with that list's own fixed rows; 0 for a title, the
  // creation row or a row past the end.
  const int rang = ligne - ListeClasseSession->FixedRows();
  return rang >= 0 && rang < static_cast<int>(ClassesAffichees.size()) ? ClassesAffichees[static_cast<std::size_t>(rang)]
                                                                        : 0;
}

void TFicheListeSessionRencontre::Installer(QWidget* hote, std::uint16_t options) {
  (void)options;
  // Hidden while it is filled and shown at the end. The order below matters: columns before rows,
  // and the layout last, once the panel has the host's size.
  PanelListeSessionRencontre->hide();
  // Both lists in the application's skin (their colours, the classes' cell background).
  for (TBVSkinListe* l : {ListeSessions, ListeClasseSession})
    if (TBVbsSkinData* skin = flrSkin(); skin != nullptr && !l->EstSkinnee()) l->SetBVSkinData(skin);
  // Rebuilt at each installation, because the options and the number of fixed rows depend on the
  // consultation mode of the moment.
  DefinirColonnes();
  Titre = TitreSelection = flrTexte(ModeleListe->Titre());
  if (hote != nullptr) {
    // Qt hides a widget that changes parent, so the show further down is needed even if the panel
    // was visible before.
    PanelListeSessionRencontre->setParent(hote);
    PanelListeSessionRencontre->setGeometry(0, 0, hote->width(), hote->height());
  }
  PanelTitreListeSessionRencontre->SetCaption(flrTexte(ModeleListe->Titre()));
  Actualiser(0);
  PanelListeSessionRencontre->show();
  Disposer();
}

void TFicheListeSessionRencontre::DefinirColonnes() {
  const bool consultation = ModeleListe->Servir().Consultation();
  // The common part of both lists. The column tables are kept by pointer in the painters, so they
  // must last as long as the lists.
  const auto colonnes = [&](TBVSkinListe* l, const TColonneListeConseils* table, int n, TZoKOptions options,
                            const char* cleCreation) {
    l->SetZoKOptions(consultation ? TZoKOptions{} : options);
    // One fixed row for the titles; outside consultation a second one for creation. That makes the
    // creation row FixedRows() - 1, the test the editors use.
    l->SetFixedRows(consultation ? 1 : 2);
    l->SupprimerColonnes();
    const TPeintreCellule titre = [this, l, table, n](TZoKCustomList*, int c, int r, TListZoKDrawState, TRect& rect) {
      PeindreTitre(l, table, n, c, r, rect);
    };
    for (int i = 0; i < n; ++i) {
      const char* nom = table[i].Nom;
      TPeintreCellule creation;
      // The creation invitation is painted by the first column alone; the other columns give an
      // empty painter.
      if (i == 0)
        creation = [this, l, cleCreation](TZoKCustomList*, int, int, TListZoKDrawState, TRect& rect) {
          PeindreCreation(l, cleCreation, rect);
        };
      // For the sessions each column has an editor; for the classes only the first one, whose sole
      // action is to add classes from the creation row.
      TRappelEdition editeur;
      if (l == ListeSessions)
        editeur = [this, nom](TZoKCustomList*, int, int r, bool& continuer, TypeToucheDeValidation&) {
          Editer(nom, r, continuer);
        };
      else if (i == 0)
        editeur = [this](TZoKCustomList*, int, int r, bool& continuer, TypeToucheDeValidation&) {
          continuer = false;
          // The class chooser opens beside the class list itself. The classes are reread only if
          // some were added.
          if (r == ListeClasseSession->FixedRows() - 1 && Classes->Ajouter(flrEcran(ListeClasseSession)))
            ActualiserClasses();
        };
      l->AjouterColonne(nom, table[i].Largeur, {}, editeur,
                        [this, l, nom](TZoKCustomList*, int c, int r, TListZoKDrawState etat, TRect& rect) {
                          PeindreCellule(l, nom, c, r, etat, rect);
                        },
                        creation, titre);
      // In consultation no column is modifiable, which keeps the editors from being called on the
      // single title row.
      l->SetColonneModifiable(nom, !consultation);
    }
  };
  // The counts 6 and 2 are the lengths of the column tables; they go with the same counts in
  // PeindreCellule.
  colonnes(ListeSessions, ColonnesSessionsRencontre, 6, AvecCreation | AvecSuppression | AvecModification,
           "FicListeSessionRencontrenouvelleSession");
  colonnes(ListeClasseSession, ColonnesClassesSessionRencontre, 2, AvecCreation | AvecSuppression | AvecModification,
           "FicAffListeClasseSessionRencontreAjouter");
  // Must follow the call above, which makes all the columns of the list modifiable outside
  // consultation.
  ListeClasseSession->SetColonneModifiable("2", false);
  // The sessions' widths by level are the list's saved column settings' defaults.
  if (ColonnesCataloguees())
    RedefinirTaillesColonnes(ListeSessions, NumeroListeSessionsRencontre,
                             std::vector<TLargeursNiveaux>(std::begin(LargeursSessionsRencontre),
                                                           std::end(LargeursSessionsRencontre)));
}

bool TFicheListeSessionRencontre::ColonnesCataloguees() {
  // The saved column settings need the layout, the display and the catalogue together. Where one
  // is absent, the widths set in DefinirColonnes remain.
  return Composition() != nullptr && Affichage() != nullptr && CatalogueColonnesListes() != nullptr;
}

void TFicheListeSessionRencontre::Placer(const TInfosDisposition& disposition, TRect& rectangle) {
  // The period column follows the model at each layout, since its visibility can change between
  // two of them.
  ListeSessions->AfficherColonne("6", ModeleListe->PeriodeVisible());
  // The sessions take the font and the widths of the layout's level from the saved column
  // settings; the classes the font of the layout and its row height.
  if (ColonnesCataloguees()) {
    // A copy goes to the settings, so that rectangle still gives the panel its full place further
    // down.
    TRect colonnes = rectangle;
    AppliquerTaillePolice(ListeSessions, NumeroListeSessionsRencontre, colonnes, disposition, nullptr);
  }
  // The font is set on the list and on its inner grid, the one that paints the cells.
  for (QWidget* w : {static_cast<QWidget*>(ListeClasseSession), static_cast<QWidget*>(ListeClasseSession->ListeInterne())}) {
    if (w == nullptr) continue;
    QFont f = w->font();
    // Qt refuses a point size of 0 or less, hence the minimum of 1.
    f.setPointSize(std::max(1, disposition.TaillePolice));
    w->setFont(f);
  }
  if (TZoKStringList* interne = ListeClasseSession->ListeInterne()) interne->SetDefaultRowHeight(disposition.HauteurLigne);
  GrandesPolices = ContexteKit() != nullptr && EtatAffichages().Application != nullptr &&
                   EtatAffichages().Application->GrandesPolices();
  TaillePoliceClasses = disposition.TaillePolice;
  // Must come after GrandesPolices and TaillePoliceClasses are set: TaillePoliceCreation reads
  // both.
  for (TBVSkinListe* l : {ListeSessions, ListeClasseSession}) l->SetTaillePoliceCreation(TaillePoliceCreation(l));
  PanelListeSessionRencontre->setGeometry(VersQRect(rectangle));
  Disposer();
}

void TFicheListeSessionRencontre::Disposer() {
  const int w = PanelListeSessionRencontre->width(), h = PanelListeSessionRencontre->height();
  // Example at 520 by 480: lw is 510 and moitie 240. The sessions take (5, 25) with a height of
  // 215 and end at 240; the class panel starts at 246 with a height of 234. The maxima with 0 keep
  // a very small host from giving negative sizes.
  const int lw = std::max(0, w - 10), ht = 20, moitie = h / 2;
  ListeSessions->AfficherColonne("6", ModeleListe->PeriodeVisible());
  PanelTitreListeSessionRencontre->setGeometry(5, 0, lw, ht);
  ListeSessions->setGeometry(5, ht + 5, lw, std::max(0, moitie - ht - 5));
  PanelFenetreClasseRencontre->setGeometry(0, moitie + 6, w, std::max(0, h - moitie - 6));
  // 17 pixels are kept out of the columns. With lw at 510, 493 remain: 246 for the first column
  // and 493 - 246 - 2 = 245 for the second.
  const int largeurClasses = std::max(0, lw - 17);
  ListeClasseSession->SetLargeurColonneNommee("1", largeurClasses / 2);
  ListeClasseSession->SetLargeurColonneNommee("2", std::max(0, largeurClasses - largeurClasses / 2 - 2));
  PanelTitre->setGeometry(5, 2, lw, ht);
  // Coordinates are relative to the class panel: with its height of 234 the list starts at 27, is
  // 204 high, and leaves 3 pixels below.
  ListeClasseSession->setGeometry(5, ht + 7, lw, std::max(0, PanelFenetreClasseRencontre->height() - ht - 10));
}

void TFicheListeSessionRencontre::Actualiser(std::uint8_t) {
  // The sessions selected again: those read back from the list while the selection is kept,
  // else the marked ones; the current one alone when none of them is left.
  TypeTableauIndices selection;
  // The selection must be read before SessionsAffichees is replaced, because LireSelection turns
  // rows into sessions through that vector. Without a kit context it stays empty and the current
  // session is selected below.
  if (ContexteKit() != nullptr) {
    if (EtatAffichages().MarquageSelection)
      LireSelection(selection);
    else
      selection = SelectionsParGenre()[GenreSessionsRencontre].SelectionReference;
  }
  SessionsAffichees = ModeleListe->Sessions();
  TBVSkinListe& l = *ListeSessions;
  // Sets the new number of rows; the old row selection is then cleared, since its ranks belonged
  // to the previous contents.
  l.InitialiserLignes(static_cast<int>(SessionsAffichees.size()), 2, 0);
  l.ViderSelection();
  // Sessions are found again by number, not by row. With {7, 4, 9} displayed and {9, 5} to select,
  // 9 gives row 3 and 5, no longer listed, is dropped.
  for (std::uint32_t k = 1; k <= selection.Nombre(); ++k)
    if (const auto t = std::ranges::find(SessionsAffichees, selection.Element(k)); t != SessionsAffichees.end())
      l.SelectionnerLigne(static_cast<int>(t - SessionsAffichees.begin()) + 1);
  const std::uint32_t courante = ModeleListe->SessionCourante();
  // Reached with no row selected: the current session is looked for, and if it is not listed the
  // selection stays empty.
  if (l.NombreLignesSelectionnees() == 0)
    for (std::size_t i = 0; i < SessionsAffichees.size(); ++i)
      if (SessionsAffichees[i] == courante) l.SelectionnerLigne(static_cast<int>(i) + 1);
  l.Invalidate();
  // Last, so that the classes match the sessions just read.
  ActualiserClasses();
}

void TFicheListeSessionRencontre::ActualiserClasses() {
  const bool session = ModeleListe->SessionCourante() != 0;
  // Without a current session the whole lower panel disappears and its list is emptied, so no
  // class of an earlier session can be selected or deleted.
  PanelFenetreClasseRencontre->setVisible(session);
  ClassesAffichees = session ? Classes->Classes() : std::vector<std::uint32_t>{};
  PanelTitre->SetCaption(flrTexte(session ? Classes->Titre() : std::string{}));
  ListeClasseSession->InitialiserLignes(static_cast<int>(ClassesAffichees.size()), 2, 0);
  // The class selection is not kept across a refresh.
  ListeClasseSession->ViderSelection();
  ListeClasseSession->Invalidate();
}

void TFicheListeSessionRencontre::Detacher() {
  PanelListeSessionRencontre->hide();
  // Back under this window: Qt deletes children with their parent, so a panel left in the host
  // would be destroyed with it and the pointers kept here would dangle.
  PanelListeSessionRencontre->setParent(this);
}

void TFicheListeSessionRencontre::LireSelection(TypeTableauIndices& selection) {
  // Starts from an empty selection and adds sessions in the order of the selected rows. Adding
  // FixedRows() - 1 turns the selection's count into a grid row.
  selection.Reinitialiser();
  for (int i = 1; i <= ListeSessions->NombreLignesSelectionnees(); ++i)
    if (const std::uint32_t s = SessionDeLigne(ListeSessions->LigneSelectionnee(i) + ListeSessions->FixedRows() - 1); s != 0)
      selection.AjouterALaFin(s);
}

void TFicheListeSessionRencontre::AppliquerSelection(const TypeTableauIndices& selection) {
  TBVSkinListe& l = *ListeSessions;
  l.ViderSelection();
  // The current session is blanked first, so an empty selection leaves none and the class panel is
  // hidden by the refresh at the end.
  ContexteRencontres(Base).FicheSessionRencontre = TSessionRencontre::ArticleVierge(Base);
  for (std::uint32_t i = 1; i <= selection.Nombre(); ++i) {
    const auto trouvee = std::ranges::find(SessionsAffichees, selection.Element(i));
    if (trouvee == SessionsAffichees.end()) continue;
    l.SelectionnerLigne(static_cast<int>(trouvee - SessionsAffichees.begin()) + 1);
    // When the first element of the selection is listed, it becomes the current session; the later
    // ones only get their rows selected.
    if (i == 1) ChoisirSessionRencontre(Base, *trouvee);
  }
  l.Invalidate();
  // After the current session is settled, since the classes shown are its own.
  ActualiserClasses();
}

bool TFicheListeSessionRencontre::RessourceDElement(std::uint32_t element, std::uint32_t& numero, std::uint8_t& genre,
                                                    std::uint32_t& secondNumero, std::uint8_t& secondGenre) {
  // The genre is filled in even when the element is not listed; the numbers are then 0 and the
  // answer false. A session has no second resource, so the second pair repeats the first.
  genre = secondGenre = GenreSessionsRencontre;
  const bool listee = element != 0 && std::ranges::find(SessionsAffichees, element) != SessionsAffichees.end();
  numero = secondNumero = listee ? element : 0;
  return listee;
}

TComptesListe TFicheListeSessionRencontre::Compter() const {
  // In order: the sessions of the base, the rows displayed, the rows selected.
  return {TSessionRencontre::Nombre(Base), static_cast<std::uint32_t>(SessionsAffichees.size()),
          static_cast<std::uint32_t>(ListeSessions->NombreLignesSelectionnees())};
}

void TFicheListeSessionRencontre::SessionsSelectionnees() {
  std::vector<std::uint32_t> sessions;
  for (int i = 1; i <= ListeSessions->NombreLignesSelectionnees(); ++i) {
    // The list counts from 1 and the vector from 0; a row outside the vector is ignored.
    const int rang = ListeSessions->LigneSelectionnee(i) - 1;
    if (rang >= 0 && rang < static_cast<int>(SessionsAffichees.size()))
      sessions.push_back(SessionsAffichees[static_cast<std::size_t>(rang)]);
  }
  // The model settles the current session from the selected ones, so it must be told before the
  // classes are reread.
  ModeleListe->SelectionChangee(sessions);
  ActualiserClasses();
}

void TFicheListeSessionRencontre::Editer(const char* colonne, int ligne, bool& continuer) {
  // Set first, so that it holds on each way out, including the early returns.
  continuer = false;
  TBVSkinListe& l = *ListeSessions;
  TModeleListeSessionsRencontre& m = *ModeleListe;
  // The option is tested as well as the row: in consultation there is one fixed row, and
  // FixedRows() - 1 is then the title row. On the creation row, the first column creates and a
  // click elsewhere does nothing.
  if (ligne == l.FixedRows() - 1 && (l.ZoKOptions() & AvecCreation) != 0) {
    if (std::string_view(colonne) == "1" && m.CreerSession()) Actualiser(0);
    return;
  }
  const std::uint32_t session = SessionDeLigne(ligne);
  if (session == 0 || l.ListeInterne() == nullptr) return;
  // The edited row must be the current session before going on, because ModifierSession receives
  // no session number.
  if (session != m.SessionCourante()) m.SelectionChangee({session});
  // Columns 3 to 5 share one path: the digit minus '2' gives the mode, so "3" is 1, "4" is 2 and
  // "5" is 3.
  const std::string_view c = colonne;
  if (c == "1") {
    QString texte = flrTexte(m.TexteSession(session, "1"));
    TypeToucheDeValidation touche = tvAucune;
    // The editor wants the number of the column as displayed, which may differ from its rank in
    // the table, so it is looked up by name.
    const int n = l.NumeroColonneAffichee(l.GetRangColonneNommee("1"));
    if (EditerCelluleTexte(l.ListeInterne(), 0, n, ligne, static_cast<int>(LargeurLibelleSessionRencontre), true, false,
                           nullptr, touche, texte))
      (void)m.EditerNom(session, texte.toStdString());
  } else if (c == "2") {
    const int n = l.NumeroColonneAffichee(l.GetRangColonneNommee("2"));
    // The base's grid bounds the date entry: a day is chosen between the start and the end of its
    // year.
    const TGrilleSemaine g = GrilleDeBase(Base);
    double date = TSessionRencontre::GetJour(Base, session);
    TypeToucheDeValidation touche = tvAucune;
    if (EditerDateDansRectangle(l.ListeInterne(), l.RectangleDeCellule(n, ligne), true, g.DebutAnnee, g.FinAnnee,
                                false, nullptr, touche, date))
      (void)m.EditerJour(session, date);
  } else if (c == "3" || c == "4" || c == "5") {
    (void)m.ModifierSession(static_cast<std::uint8_t>(c[0] - '2'));
  } else if (c == "6") {
    (void)m.EditerPeriode(session);
  }
  // Done after an edit, even a cancelled one: names, days and the order of the rows are read again
  // from the model.
  Actualiser(0);
}

void TFicheListeSessionRencontre::PeindreTitre(TBVSkinListe* liste, const TColonneListeConseils* colonnes, int n,
                                               int colonne, int ligne, TRect& rect) {
  PeindreTitreListeSessions(liste, colonnes, n, colonne, ligne, rect);
}

void TFicheListeSessionRencontre::PeindreCellule(TBVSkinListe* liste, const char* colonne, int c, int ligne,
                                                 TListZoKDrawState etat, TRect& rect) {
  QPainter* p = liste->ListeInterne() != nullptr ? liste->ListeInterne()->Canevas() : nullptr;
  if (p == nullptr) return;
  const bool sessions = liste == ListeSessions;
  // Each list has its own conversion from row to element; the list's pointer tells which one is
  // being painted.
  const std::uint32_t n = sessions ? SessionDeLigne(ligne) : ClasseDeLigne(ligne);
  const TColonneListeConseils* col =
      sessions ? ColonneNommee(ColonnesSessionsRencontre, 6, colonne) : ColonneNommee(ColonnesClassesSessionRencontre, 2, colonne);
  // Rows without an element and unknown column names are left unpainted. The return comes before
  // save, so that each save keeps its restore.
  if (n == 0 || col == nullptr) return;
  p->save();
  // The day on white in the list's active cell; outside consultation the classes' unselected
  // cells on the skin's list background.
  const TListCoord active = liste->ListeInterne()->Courante();
  if (sessions && std::string_view(colonne) == "2" && active.X == c && active.Y == ligne) {
    p->setBrush(QColor(Qt::white));
    p->setPen(QColor(Qt::black));
  }
  else if (!sessions && (etat & gdSelected) == 0 && !ModeleListe->Servir().Consultation())
    p->setBrush(VersQColor(TBVSkinListe::CouleurFondSkinListe(liste->ListeInterne())));
  PeindreTexteListeSessions(liste, *col, sessions ? ModeleListe->TexteSession(n, colonne) : Classes->TexteClasse(n, colonne),
                            rect);
  p->restore();
}

void TFicheListeSessionRencontre::PeindreCreation(TBVSkinListe* liste, const char* cle, TRect& rect) {
  // Nothing invites to create in consultation, and without a canvas there is nothing to paint on.
  if (ModeleListe->Servir().Consultation() || liste->ListeInterne() == nullptr ||
      liste->ListeInterne()->Canevas() == nullptr)
    return;
  PeindreCreationListeSessions(liste, cle, rect, TaillePoliceCreation(liste));
}

int TFicheListeSessionRencontre::TaillePoliceCreation(const TBVSkinListe* liste) const {
  // With the large fonts the sessions' invitation is 8 points and the classes' the layout's
  // font (8 to 10 by level); without them 7.
  return !GrandesPolices ? 7 : liste == ListeSessions ? 8 : TaillePoliceClasses;
}

void EnregistrerFicheListeSessionRencontre(std::function<TNetBase*()> base) {
  // The base is asked at each build, not at registration, so the class can be registered before a
  // base is open. The window is made without a parent and belongs to whoever asked for it.
  EnregistrerClasseFiche(flrClasse, [base]() -> QWidget* {
    TNetBase* b = base ? base() : nullptr;
    if (b == nullptr) throw std::runtime_error("liste des sessions de rencontres sans base ouverte");
    return new TFicheListeSessionRencontre(b);
  });
}

namespace {
// Owners of the objects behind the program-wide print pointers; these last until the removal or
// the next installation.
std::unique_ptr<TRencontresImpFenetres> flrImpressions;
std::unique_ptr<TServicesChoixClassesRencontre> flrChoixClasses;
std::unique_ptr<IServicesRencontres> flrServicesImpressions;
// The base that flrServicesImpressions was made for, kept to notice a change of base.
TNetBase* flrBaseImpressions = nullptr;
}  // namespace

void InstallerImpressionsRencontres(std::function<TNetBase*()> base) {
  // Makes the services at first use and keeps them while the base is the same; another base gets
  // new ones. A pointer obtained earlier dies at that change, so callers ask again each time. No
  // base or no kit context gives null.
  const auto services = [base]() -> IServicesRencontres* {
    TNetBase* b = base();
    if (b == nullptr || ContexteKit() == nullptr) return nullptr;
    if (flrServicesImpressions == nullptr || flrBaseImpressions != b) {
      flrServicesImpressions = CreerServicesRencontresKit(b);
      flrBaseImpressions = b;
    }
    return flrServicesImpressions.get();
  };
  flrImpressions = std::make_unique<TRencontresImpFenetres>(base, services);
  // One object serves both access points, which hold plain pointers to it.
  RencontresImpProgramme() = flrImpressions.get();
  FenetresRencontresImpProgramme() = flrImpressions.get();
  flrChoixClasses = std::make_unique<TServicesChoixClassesRencontre>(base, [services]() -> std::uint8_t {
    IServicesRencontres* s = services();
    // Genre 0 stands for no display when the services cannot be had.
    return s != nullptr ? s->GenreAffichageCourant() : 0;
  });
  ServicesChoixClassesProgramme() = flrChoixClasses.get();
}

void RetirerImpressionsRencontres() {
  // Each pointer is cleared only if it still leads to the object installed here, so a replacement
  // set by other code stays in place. This must come before the resets, or the pointers would lead
  // to deleted objects.
  if (RencontresImpProgramme() == flrImpressions.get()) RencontresImpProgramme() = nullptr;
  if (FenetresRencontresImpProgramme() == flrImpressions.get()) FenetresRencontresImpProgramme() = nullptr;
  if (ServicesChoixClassesProgramme() == flrChoixClasses.get()) ServicesChoixClassesProgramme() = nullptr;
  flrImpressions.reset();
  flrChoixClasses.reset();
  flrServicesImpressions.reset();
  flrBaseImpressions = nullptr;
}

void InstallerFichesRencontres() {
  // Looked up at each call. Null without a kit context, without an application or with one of
  // another kind, so each build follows the main base of the moment.
  const auto basePrincipale = []() -> TNetBase* {
    auto* application = ContexteKit() != nullptr && EtatAffichages().Application != nullptr
                            ? dynamic_cast<TApplicationClientServeur*>(&ApplicationKit())
                            : nullptr;
    return application != nullptr ? application->Contexte().BaseExistante(application->NumeroBasePrincipale())
                                  : nullptr;
  };
  EnregistrerFicheListeSessionRencontre(basePrincipale);
  EnregistrerFicheListeRencontre(basePrincipale);
  EnregistrerFicheTableRencontre(basePrincipale);
  EnregistrerFicheGrilleRencontre(basePrincipale);
  EnregistrerFichesPersonnesRencontre(basePrincipale);
  EnregistrerFicheIndisponibiliteRencontre(basePrincipale);
  EnregistrerFichesOngletsResponsable(basePrincipale);
  EnregistrerFichePlanningRencontre(basePrincipale);
  EnregistrerFichesDesideratasRencontre(basePrincipale);
  // The print services use the same lookup as the windows and so work on the same main base.
  InstallerImpressionsRencontres(basePrincipale);
}

void RetirerFichesRencontres() {
  // The session list is removed by its class name, the others by their own functions. A window
  // added to the installation above needs its removal here too.
  RetirerClasseFiche(flrClasse);
  RetirerFicheListeRencontre();
  RetirerFicheTableRencontre();
  RetirerFicheGrilleRencontre();
  RetirerFichesPersonnesRencontre();
  RetirerFicheIndisponibiliteRencontre();
  RetirerFichesOngletsResponsable();
  RetirerFichePlanningRencontre();
  RetirerFichesDesideratasRencontre();
  // The print services go last, after the window classes.
  RetirerImpressionsRencontres();
}

}  // namespace brevanor
