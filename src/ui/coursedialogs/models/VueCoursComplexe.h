#pragma once
// What the view of one distributed complex course decides without a window: the lines of its
// two resource lists (the father course's and the selected session's), the choices of visible
// teachers, the session buttons, the lock, the print options, the day-and-time label, the
// alternation items, and the emptying of sessions, each through the timetable facade.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/constraints/TypesDiagnostics.h"
#include "model/timetable/ServicesFicheCours.h"
#include "ui/coursedialogs/models/GrilleCoursComplexe.h"

namespace brevanor {

class TContexteApplication;
class TEmploiDuTemps;
class TNetBase;
struct TPropositionPlaceFils;

// ---- Lines of the two resource lists

// Which of the view's two lists a line belongs to.
enum class TListeVueCoursComplexe : std::uint8_t { Pere, Seance };
// Title lines head each of the six lists; the entries follow.
enum class TGenreLigneVue : std::uint8_t { Titre, Entree };

// One line of a list of the view: the list kind (0 subjects, 1 teachers, 2 groups, 3 classes,
// 4 class parts, 5 rooms), the entry it shows, the session it belongs to and the causes of the
// session's diagnostic at the card's place for the line's resource, per fortnight.
struct TLigneVueCoursComplexe {
  TListeVueCoursComplexe Vue = TListeVueCoursComplexe::Pere;
  TGenreLigneVue Genre = TGenreLigneVue::Titre;
  std::uint8_t Liste = 0;           // list kind 0 to 5
  std::uint32_t Ressource = 0;      // subject or resource number; 0 on a title or an empty entry
  std::uint32_t Nombre = 0;         // the entry's count (on a title: the sum of the list's counts)
  std::uint32_t Modalite = 0;       // a subject's election modality (1 to 4 shown); else 0
  std::uint32_t Seance = 0;         // the session (child course) of a session-list line; 0 else
  std::uint32_t GroupeVia = 0;      // the group through which only a class or part takes part; 0 none
  bool RepartitionIncomplete = false;  // father list: the sessions share the resource incompletely
  // Session list with a current card and a placed session: the causes of the diagnostic of the
  // first (index 0) and second (1) fortnight the card covers, and which it covers.
  bool AvecCauses = false;
  bool QuinzaineCouverte[2] = {false, false};
  TypeDiagnostics Causes[2]{};
  // The causes of the card's own fortnight (occupations, pictures) are Causes[QuinzaineCarte].
  std::uint8_t QuinzaineCarte = 0;  // the card's own fortnight index (0 or 1)
};

// The lines of a list: for each of the six lists its title (the sum of its counts) and then its
// entries (a list's empty first entry is not shown). seance: the session of a session list.
// viaGroupe gives, for a class (genre 2) or part (3), the group through which only it takes
// part in the father course (0 none); nothing set: none.
std::vector<TLigneVueCoursComplexe> LignesVueCoursComplexe(
    const TypeFicheCours& fiche, TListeVueCoursComplexe vue, std::uint32_t seance,
    const std::function<std::uint32_t(std::uint8_t genre, std::uint32_t ressource)>& viaGroupe = {});

// ---- Visible teachers

// The items "1" to the number of teachers, at most 6, and the item chosen (1-based): the
// previous choice when still offered, else the number of items. No teacher: no item, 0.
struct TChoixProfesseursVisibles {
  int Items = 0;
  int Choix = 0;
};
TChoixProfesseursVisibles ChoixProfesseursVisibles(std::size_t professeurs, int precedent);

// ---- Session buttons

struct TBoutonsSeance {
  bool Dupliquer = false, Vider = false, Supprimer = false;
};
// From the placement proposal of the selected session within its father; none selected: all off.
TBoutonsSeance BoutonsSeance(const TPropositionPlaceFils* proposition);

// ---- Lock of the sessions ("Verrouiller les séances")

// The box's state kept by the view between calls.
struct TEtatVerrouSeances {
  bool Coche = false;
  bool Automatique = false;  // ticked by the program because the arrangements count requires it
};
// The box after a request: depasse, the sessions' arrangements exceed 120; demande, the state
// asked (the box's own at a refresh); clic, a user's click (only then the message shows).
struct TIssueVerrouSeances {
  TEtatVerrouSeances Etat;
  bool Message = false;  // "FicCrsCoLeNombreDAgencements"
};
TIssueVerrouSeances RegleVerrouSeances(TEtatVerrouSeances etat, bool depasse, bool demande, bool clic);
// Applies the rule on the father course: the engine's arrangements test, then the anchoring
// order when the box differs from the course's anchoring. The message through message.
void AppliquerVerrouSeances(TContexteApplication& contexte, std::int32_t numeroBase, TEmploiDuTemps& facade,
                            std::uint32_t pere, TEtatVerrouSeances& etat, bool demande, bool clic,
                            const std::function<void(const std::string& cle)>& message);

// ---- Print options

// Class timetables, from the course's "Impression MonoBloc" value (bit 0 print as a block,
// bit 1 groups' names, bit 2 parts' names) and whether the sessions can print as one block.
enum class TNomImpressionClasses : std::uint8_t { Aucun, Groupes, Parties };
struct TAffichageImpressionClasses {
  bool PanneauActif = false;  // the panel, the box and its label
  bool RadiosActifs = false;
  bool Coche = false;
  TNomImpressionClasses Nom = TNomImpressionClasses::Aucun;
  std::uint8_t Valeur = 0;  // the value shown: to be stored when it differs from the course's
};
TAffichageImpressionClasses AffichageImpressionClasses(std::uint8_t valeur, bool possible);
std::uint8_t ImpressionClassesApresCase(std::uint8_t valeur, bool coche);
std::uint8_t ImpressionClassesApresNom(std::uint8_t valeur, TNomImpressionClasses nom);
// A father course whose sessions all have its duration and its week kind.
bool ImpressionMonoBlocPossible(TNetBase* base, std::uint32_t pere);
// Shows the father's value, storing it when the shown value differs.
TAffichageImpressionClasses SynchroniserImpressionClasses(TEmploiDuTemps& facade, std::uint32_t pere);
// Stores a value of "Impression MonoBloc" or of the teachers' session print kind (1 classes,
// 2 parts, 3 groups) when it differs; true when stored or unchanged.
bool ModifierImpressionClasses(TEmploiDuTemps& facade, std::uint32_t pere, std::uint8_t valeur);
bool ModifierImpressionProfesseurs(TEmploiDuTemps& facade, std::uint32_t pere, std::uint8_t type);

// ---- Alternation of the selected session

struct TAlternanceOfferte {
  std::string Nom;
  std::uint32_t Semaines = 0;
  std::uint32_t Numero = 0;
};
struct TItemsAlternance {
  std::vector<std::string> Items;
  std::vector<std::uint32_t> Numeros;  // the alternation of each item (the empty one last)
  int Choix = -1;
};
// Every named alternation as "name (weeks/total)"; a session on the empty alternation (vide)
// gets a last item with its weeks in the active period, halved and rounded up unless its week
// kind is 2 (every week), selected.
TItemsAlternance ItemsAlternance(const std::vector<TAlternanceOfferte>& alternances, std::uint32_t totalSemaines,
                                 std::uint32_t alternanceSeance, std::uint32_t vide, std::uint32_t semainesActives,
                                 std::uint8_t periode);
// Over the base: its alternations and the session's weeks within the active period.
TItemsAlternance ItemsAlternanceSeance(TContexteApplication& contexte, std::int32_t numeroBase, std::uint32_t seance);
// The alternation chooser of the precision rows: the empty alternation first (an empty item),
// then the named ones as in the session's combo; the current alternation chosen (the empty
// one when it is not offered).
TItemsAlternance ItemsChoixAlternance(TNetBase* base, std::uint32_t actuelle);

// ---- Day-and-time label ("(Jour et heure)") and the father's lock picture

// The texts the label is made of (the base's, or a test's): durations and step times of the
// grid's rows, the name of an open day (0-based) and a translated key.
struct ITextesJourEtHeure : ITextesLignesGrilleComplexe {
  virtual std::string NomJourOuvert(std::uint32_t jour) = 0;
  virtual std::string Traduire(std::string_view cle) = 0;
};
// Not placed: "not placed, of" and the duration; placed: "On <day> from <start> to <end>", the
// day counted over the open days (the sixth at most), the end being the last step's end when
// the course ends the day, else the start of the step after it.
std::string TexteJourEtHeure(bool place, std::uint32_t placePere, std::uint32_t duree, std::uint32_t pasParJour,
                             ITextesJourEtHeure& textes);
// Over the base.
std::string TexteJourEtHeurePere(TContexteApplication& contexte, std::int32_t numeroBase, std::uint32_t pere);
// "VerrouRouge" for a course imposed (state 1), "VerrouVert" always placed (2), else none.
std::string_view ImageVerrouPere(std::uint8_t etat);

// ---- Weighting of the selected session

// Every weighting by name, and the session's one selected (-1 when it has none of them).
struct TItemsPonderation {
  std::vector<std::string> Items;
  std::vector<std::uint32_t> Numeros;
  int Choix = -1;
};
TItemsPonderation ItemsPonderationSeance(TNetBase* base, std::uint32_t seance);

// ---- Changes of the selected session carried to the father

// The father's relation of the session's teacher when the session has exactly one; 0 else.
std::uint32_t RelationProfesseurPere(TNetBase* base, std::uint32_t pere, std::uint32_t seance);
// The session's alternation (on its weeks), weighting (over the year) or subject changed
// through the facade; then, when the relation of its single teacher in the father has another
// one, that relation takes it too. True when the session's change was accepted.
bool ModifierAlternanceSeance(TContexteApplication& contexte, std::int32_t numeroBase, TEmploiDuTemps& facade,
                              std::uint32_t pere, std::uint32_t seance, std::uint32_t alternance);
bool ModifierPonderationSeance(TContexteApplication& contexte, std::int32_t numeroBase, TEmploiDuTemps& facade,
                               std::uint32_t pere, std::uint32_t seance, std::uint32_t ponderation);
bool ModifierMatiereSeance(TContexteApplication& contexte, std::int32_t numeroBase, TEmploiDuTemps& facade,
                           std::uint32_t pere, std::uint32_t seance, std::uint32_t matiere);

// ---- Adding a father resource to the selected session (the session list's add handler)

// The refusal of a chosen resource before any question: "FicCrsCoManipulerViaGroupe" for a
// class or part taking part in the father only through a group, "FicCrsCoCeGroupeNaPasComposante"
// for a group without components; empty when it may join.
std::string_view RefusAjoutRessourceSeance(TNetBase* base, std::uint32_t pere, std::uint8_t genre,
                                           std::uint32_t ressource);
// The question's two keys: on an empty line the resource is added, on a resource replaced.
std::pair<std::string_view, std::string_view> QuestionAjoutRessourceSeance(bool remplacer);
// Replaces (remplacee non-zero) or adds the resource on the session's weeks in one facade call,
// then computes the session's sort values again. True when accepted.
bool AjouterRessourceChoisie(TContexteApplication& contexte, std::int32_t numeroBase, TEmploiDuTemps& facade,
                             std::uint32_t seance, std::uint8_t genre, std::uint32_t remplacee,
                             std::uint32_t ressource);
// The session's two sort values computed again (nothing when the application gives no service).
void RecalculerValeursTriSeance(TContexteApplication& contexte, std::int32_t numeroBase, std::uint32_t seance);

// ---- Emptying sessions ("Vider")

// The clear options: bit 0 subjects (back to the father's), bit 1 groups, classes and parts,
// bit 2 rooms. 2 at the view's creation.
inline constexpr std::uint8_t ViderMatieres = 1, ViderClassesParties = 2, ViderSalles = 4;
// Empties the session (or, with seance 0, every session of the father) by the options, each
// change through the facade; teachers are never removed; each session's sort values are then
// computed again. True when every change was accepted.
bool ViderSeances(TContexteApplication& contexte, std::int32_t numeroBase, TEmploiDuTemps& facade, std::uint32_t pere,
                  std::uint32_t seance, std::uint8_t options);

}  // namespace brevanor
