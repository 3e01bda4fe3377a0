#pragma once
// The per-teacher distribution display's service list, without a widget: one row per
// distribution service (a group's children shown while it is opened), sorted on one of its
// columns with empty values last, the total lines after each value of the sort column with the
// teacher's contribution and the gap when sorting on a teacher, and the edits of the lock and of
// the given teacher on the selected services, each one base transaction.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace brevanor {

class TContexteApplication;
class TNetBase;
struct TypeServiceRepartition;
class TResultatParCode;

// The columns of the service list, in their order.
inline constexpr std::int32_t ColRegroupementVide = 0, ColRegroupementDiscipline = 1, ColRegroupementFacultatif = 2,
                              ColRegroupementDuree = 3, ColRegroupementMatiere = 4, ColRegroupementClasses = 5,
                              ColRegroupementProfSouhaite = 6, ColRegroupementProfAffecte = 7,
                              ColRegroupementVerrou = 8;

struct TLigneRegroupementRepartition {
  std::uint32_t Service = 0;  // 0 on a total line
  std::uint32_t Groupe = 0;   // the group's number (its own for a top-level service); 0 on a total line
  std::int32_t ValeurTri = 0;
  double Duree = 0;  // in days
  std::uint8_t Etat = 0, Cause = 0;
  bool EstPere = false, Facultatif = false;
  std::uint32_t ProfAffecte = 0, ProfSouhaite = 0;  // record numbers, 0 when none
  std::string TexteDiscipline, TexteDuree, TexteMatiere, TexteClasses, TexteProfSouhaite, TexteProfAffecte;
  std::string Verrou;  // the lock column's picture: "VerrouRouge", "i+Vert" or none
  // Total lines: the summed hours, and on a teacher's total his contribution and the gap.
  // The sort column's value of the rows summed is drawn in that column (TexteValeur).
  std::string TexteCumul, TexteApport, TexteEcart, TexteValeur;
  bool EcartEnRouge = false;
};

// The text a row shows in a column (none for the pictures' columns).
std::string TexteDeColonne(const TLigneRegroupementRepartition& ligne, std::int32_t colonne);

// A row of the selected teachers' subjects: how many have it, and whether it is main for all
// (0), optional for all (1) or mixed (2).
struct TLigneMatiereRepartition {
  std::uint32_t Matiere = 0;
  std::uint32_t Nombre = 0;
  std::uint8_t Importance = 0;
  bool Commune = false;  // every selected teacher has it (the first text colour)
  std::string TexteImportance, TexteMatiere;
};

// A row of the teacher list: the name, the discipline's code and the allowed overtime.
struct TLigneProfesseurRepartition {
  std::uint32_t Professeur = 0;
  std::string TexteNom, TexteDiscipline, TexteHSMax;
};
inline constexpr std::int32_t ColProfesseurNom = 0, ColProfesseurDiscipline = 1, ColProfesseurHSMax = 2;

// A level of the selected teachers: its preference order and its maximum of classes (0 when
// the teachers differ or when none is set: shown blank), and how many teachers have it.
struct TLigneNiveauRepartition {
  std::uint32_t Niveau = 0, Ordre = 0, MaxClasses = 0, Nombre = 0;
  bool Commune = false;
  std::string TexteOrdre, TexteNiveau, TexteMax;
};

// A teacher incompatible with selected teachers, and with how many of them.
struct TLigneIncompatibleRepartition {
  std::uint32_t Professeur = 0, Nombre = 0;
  std::string TexteNom;
};

// The hint over the lock cell of a failed top-level row: its cause's text with 22 blanks on
// each side; none for another row.
std::string InfoCauseEchec(const TLigneRegroupementRepartition& ligne);

class TModeleRepartitionParProfesseur {
 public:
  TModeleRepartitionParProfesseur(TContexteApplication& contexte, std::int32_t numeroBase);

  // The full refresh: the rows rebuilt from the base, the selection kept on the services left.
  void Actualiser();
  // The sort column (one of the columns above; those without a sort rule sort on nothing).
  void Trier(std::int32_t colonne);
  // The subject cell of a group row: the group opened or closed.
  void BasculerGroupe(std::uint32_t groupe);

  // The lock column on the selected top-level services: not given becomes locked with the
  // wished teacher, given becomes locked, locked becomes given, a failure stays. False when
  // an order was refused (nothing changed then; the refusal in Message).
  bool Verrouiller();
  // The given teacher chosen by hand for the selected top-level services and a group's
  // children: locked with that teacher, no wished teacher, no cause; the empty or the
  // not-designated teacher clears it (not given). False on a refusal, nothing changed.
  bool DonnerProfesseur(std::uint32_t professeur);

  // The wished teacher chosen for the selected top-level services (none for the empty or the
  // not-designated teacher), with occurrence 0; unless none, the service also loses its given
  // teacher and cause and is not given again, a locked one too. False on a refusal.
  bool SouhaiterProfesseur(std::uint32_t professeur);

  // The discipline chosen for the selected top-level services not given or failed, and a
  // group's children: the empty discipline also drops their requirement; their courses take
  // the discipline through the timetable. One transaction; false on a refusal.
  bool ChoisirDisciplineServices(std::uint32_t discipline);

  // The requirement cell of a top-level service with a discipline: ProfDeLaDiscipline toggled.
  bool BasculerRequise(std::uint32_t service);

  // The grouping buttons. Grouping: two top-level services or more selected that are not one
  // group already; every other one moves into the group of the first in display order.
  // Splitting: one group alone selected; each child goes to the top level. Taking out: only
  // children selected; each goes to the top level, and a group left with one child loses it.
  // Each is one transaction; false on a refusal (nothing changed, the refusal in Message).
  bool PeutRegrouper() const;
  bool Regrouper();
  // Splitting also takes one plain top-level service of two course links or more
  // (ServiceARepartir: its number, else 0): the links chosen move out into one new service,
  // the first making it and the next joining it; not all of them, one transaction.
  bool PeutRepartir() const;
  bool Repartir();
  std::uint32_t ServiceARepartir() const;
  bool SortirCours(const std::vector<std::uint32_t>& relations);
  bool PeutEnlever() const;
  bool Enlever();
  // The wished teachers taken from the courses, or cleared on every top-level service, each
  // after the user's yes.
  bool TransfererSouhaites();
  bool AnnulerSouhaites();

  // The teacher side: the allowed overtime's 21 choices, 0h00 to 10h00 by half-hours, and
  // the choice of row n (from 1) or of a discipline set on every selected teacher (a
  // discipline for two teachers or more after the user's yes). False on a refusal or a no.
  std::vector<std::string> ChoixHeuresSupplementaires() const;
  bool ChoisirHeuresSupplementaires(std::int32_t rang);
  bool ChoisirDiscipline(std::uint32_t discipline);
  std::vector<std::uint32_t> ProfesseursSelectionnes;
  // The teacher list: every teacher but the empty and the not-designated one, sorted on the
  // name, the discipline's code or the allowed overtime (then the name).
  std::vector<TLigneProfesseurRepartition> Professeurs;
  std::int32_t ColonneTriProfesseurs = ColProfesseurNom;
  void TrierProfesseurs(std::int32_t colonne);

  // The subjects: the importance toggled for every selected teacher having the subject (the
  // opposite of the first one's); subjects added as main ones to every selected teacher; a
  // subject deleted from them, after a yes when one of them holds a service of it.
  bool BasculerImportance(std::uint32_t matiere);
  bool AjouterMatieres(const std::vector<std::uint32_t>& matieres);
  bool SupprimerMatiere(std::uint32_t matiere);

  // The levels of the selected teachers in level order, and their note. The preference order
  // (1 to 5) and the maximum of classes set on each selected teacher's relation to the level;
  // levels added with order 1 to each selected teacher lacking them; a level deleted, after a
  // yes when one of them holds a service of that level.
  std::vector<TLigneNiveauRepartition> Niveaux;
  std::string MemoNiveau;
  std::vector<std::string> ChoixOrdresNiveau() const;
  bool ChoisirOrdreNiveau(std::uint32_t niveau, std::uint32_t ordre);
  bool ChoisirMaxClassesNiveau(std::uint32_t niveau, std::uint32_t maximum);
  bool AjouterNiveaux(const std::vector<std::uint32_t>& niveaux);
  bool SupprimerNiveau(std::uint32_t niveau);

  // An incompatible teacher added to every selected one, after a yes when some of them
  // already conflict with him (a class in common, or himself with two subjects in one class);
  // teachers taken off every selected one, without a question.
  bool AjouterIncompatible(std::uint32_t professeur);
  bool SupprimerIncompatibles(const std::vector<std::uint32_t>& professeurs);
  // The selected teachers' subjects in label order, and the note covering the list (none when
  // it shows subjects), rebuilt by Actualiser.
  std::vector<TLigneMatiereRepartition> Matieres;
  std::string MemoMatiere;
  // The teachers incompatible with the selected ones, by name, and the note over that list.
  std::vector<TLigneIncompatibleRepartition> Incompatibles;
  std::string MemoProfesseur;

  std::int32_t ColonneTri = ColRegroupementDiscipline;
  bool AvecCumuls = false;
  bool TousOuverts = false;
  std::set<std::uint32_t> Ouverts;
  std::set<std::uint32_t> Selection;
  std::vector<TLigneRegroupementRepartition> Lignes;  // the rows shown, in display order
  std::string Message;

 private:
  std::vector<std::uint32_t> PeresSelectionnes() const;
  std::vector<std::uint32_t> FilsSelectionnes() const;
  void ActualiserMatieres(TNetBase* base);
  void ActualiserProfesseurs(TNetBase* base);
  void ActualiserNiveaux(TNetBase* base);
  // Asks the question of the key for one or several teachers, then the confirmation line.
  bool ConfirmerPourProfesseurs(std::size_t nombre, const char* un, const char* plusieurs);
  // The steps in one transaction, the refusal kept in Message, then the refresh.
  bool EnUnTout(const std::function<bool(TNetBase*, TResultatParCode**)>& etapes);
  // Each service's record changed by the rule (false: left as it is), all in one transaction.
  bool Modifier(const std::vector<std::uint32_t>& services,
                const std::function<bool(TypeServiceRepartition&)>& changer);
  TContexteApplication& Contexte;
  std::int32_t NumeroBase;
};

}  // namespace brevanor
