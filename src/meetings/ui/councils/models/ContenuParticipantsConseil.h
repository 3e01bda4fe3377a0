#pragma once
// The contents of the council participant lists (teachers, staff, student delegates, guardians):
// one row per participant, either those who sit on a council of the current session or every
// participant of the list's kinds, with how much of each one's session the councils take
// (occupation) and the share of his free time they take (TOP). The same rows feed the
// participant prints and the planning mails, so they are read by row number too.
// One subclass per kind says how a participant is read, gathered from a council and removed.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace brevanor {

class TNetBase;
class TResultatParCode;

// TOP without any free time left, and without a session.
inline constexpr std::int32_t TOPSansTempsLibre = 2147483647;
inline constexpr std::int32_t TOPSansValeur = -2147483647;
// The occupation of a row computed without a session.
inline constexpr std::int64_t OccupationInfinie = 2147483647;
// The longest name or first name a row keeps, in characters.
inline constexpr std::size_t LongueurNomParticipant = 30;

struct TLigneParticipantConseil {
  std::uint8_t Genre = 0;
  std::uint32_t Numero = 0;
  std::string Nom, Prenom, Fonction;
  std::uint32_t Civilite = 0;
  std::uint32_t Classe = 0;
  double DateNaissance = 0;
  // In session places; OccupationInfinie without a session.
  std::int64_t Occupation = OccupationInfinie;
  std::int32_t TOP = TOPSansValeur;
  std::int64_t Cle = 0;
};

// What the TOP of a participant is made of, in places of the session: T the session's places,
// I his unavailable places, K his hindering courses' places, H the places of those courses that
// are also unavailable, C his councils' durations.
struct TTempsParticipant {
  std::int64_t T = 0, I = 0, K = 0, H = 0, C = 0;
};
// TOP: C x 100 / A rounded to nearest (halves up) where A = T - I - K + H is the free time;
// TOPSansTempsLibre when the busy time I + K - H reaches T.
std::int32_t CalculerTOP(const TTempsParticipant& t);
// "XXX", nothing without a session, else "n %".
std::string TOPEnTexte(std::int32_t top);

// The eleven column keys of the participant lists, in sort-column order, and the sort column of
// a column key (the name's, 2, for any other text).
extern const char* const ColonnesParticipantsConseil[11];
std::uint8_t ColonneTriParticipants(const std::string& cle);

// The questions of a removal of nA selected rows of which nL are free (enleve: the one occupied
// row is a teacher, or a student or guardian while students are managed, so it is taken out of
// the councils rather than deleted). A question is a dictionary key with, for some, a count; Yes
// removes all rows or only the free ones; No asks the next question when there is one.
struct TQuestionSuppression {
  std::string Cle;
  std::optional<std::uint32_t> Nombre;
  bool SeulementLibres = false;
};
std::vector<TQuestionSuppression> QuestionsSuppression(std::uint32_t nA, std::uint32_t nL, bool enleve);
// The translated text of a question (its count in place of "%d").
std::string TexteQuestion(const TQuestionSuppression& q);

// The update a list posts to itself when the display it drives is not there yet: one at most
// per selection change, never posted again, and dropped once the list has left that display.
class TMiseAJourDifferee {
 public:
  // A selection change: the token of the one update to post.
  std::uint64_t Demander() {
    EnAttente = true;
    return ++Jeton;
  }
  // The posted update arrives: true (run it) only for the last one asked while the list still
  // hosts the display it was asked for; it is then spent.
  bool Arrivee(std::uint64_t jeton, bool memeAffichage) {
    const bool executer = EnAttente && jeton == Jeton && memeAffichage;
    if (jeton == Jeton) EnAttente = false;
    return executer;
  }
  // The list leaves its display: what was posted is dropped.
  void Quitter() { EnAttente = false; }
  bool Attend() const { return EnAttente; }

 private:
  std::uint64_t Jeton = 0;
  bool EnAttente = false;
};

class TypeInfosAffichageListeParticipantsConseil {
 public:
  explicit TypeInfosAffichageListeParticipantsConseil(TNetBase* base) : Base(base) {}
  virtual ~TypeInfosAffichageListeParticipantsConseil() = default;
  TypeInfosAffichageListeParticipantsConseil(const TypeInfosAffichageListeParticipantsConseil&) = delete;
  TypeInfosAffichageListeParticipantsConseil& operator=(const TypeInfosAffichageListeParticipantsConseil&) = delete;

  // The kinds this list shows (bit K for kind K).
  virtual std::uint8_t Genres() const = 0;
  virtual std::string LibelleGenre(std::uint8_t genre) const = 0;

  // The rows rebuilt: in session mode those of the councils of the current session (none
  // without one), else every participant of the kinds; each with its occupation and TOP for the
  // current session.
  void Remplir(bool modeSession);
  // A participant added when it belongs here and is not already a row; its occupation and TOP
  // computed. False when it was not added.
  bool AjouterParticipant(std::uint8_t genre, std::uint32_t numero);

  // The rows in record order (row N is Lignes()[N - 1]) and in display order (sort key, then
  // name).
  const std::vector<TLigneParticipantConseil>& Lignes() const { return Rangees; }
  std::vector<std::uint32_t> Ordre() const;
  const TLigneParticipantConseil* Ligne(std::uint32_t n) const;
  // The row of (kind, number); 0 when none.
  std::uint32_t Chercher(std::uint8_t genre, std::uint32_t numero) const;

  // Each row's sort key for that column (0 to 10).
  void CalculerClesDeTri(std::uint8_t colonne);
  std::uint8_t ColonneTri() const { return Colonne; }

  // A row is occupied: a teacher always, a president presiding a council, another kind
  // convoked to one, in any session.
  bool EstOccupe(std::uint32_t n) const;
  void RepartirSelection(const std::vector<std::uint32_t>& selection, std::vector<std::uint32_t>& tous,
                         std::vector<std::uint32_t>& libres) const;
  // The selected rows removed after the questions (asked through the routine, true for Yes):
  // all of them, or the free ones only, never more than confirmed, in one transaction. False
  // when nothing was removed (no selection, No, or a refusal, whose message is in resultat).
  bool SupprimerSelection(const std::vector<std::uint32_t>& selection,
                          const std::function<bool(const TQuestionSuppression&)>& question,
                          TResultatParCode** resultat);

  std::string NomLigne(std::uint32_t n) const;
  std::string PrenomLigne(std::uint32_t n) const;
  std::string LibelleCiviliteLigne(std::uint32_t n) const;
  std::string ClasseLigne(std::uint32_t n) const;
  std::string TOPLigne(std::uint32_t n) const;
  // The occupation as hours and minutes; empty without a session.
  std::string OccupationLigne(std::uint32_t n) const;
  // The hint key of a column (its own given): occupation and TOP computed without a session say
  // why they are empty.
  std::string CleHintColonne(const std::string& cle, const std::string& cleHint) const;
  // A cell's text by column key; empty for a key this list does not show or a missing row.
  virtual std::string TexteColonne(std::uint32_t n, const std::string& cle) const;

  TNetBase* GetBase() const { return Base; }
  std::uint32_t Session() const { return SessionCalculee; }

 protected:
  // The row of a participant of that kind; false when it does not belong in this list.
  virtual bool LireParticipant(std::uint8_t genre, std::uint32_t numero, TLigneParticipantConseil& ligne) const = 0;
  // The participants of a council this list adds: by default its convocations of the kinds.
  virtual void RemplirDepuisConseil(std::uint32_t conseil);
  // Every record of a kind, in record order.
  virtual std::vector<std::uint32_t> ParticipantsDeGenre(std::uint8_t genre) const;
  // The rows removed (taken out of the councils or deleted), each kind by its own order, inside
  // the caller's transaction; false at the first refusal.
  virtual bool SupprimerParticipants(const std::vector<std::uint32_t>& lignes, TResultatParCode** resultat) = 0;
  // The one occupied row is taken out of the councils rather than deleted.
  virtual bool EstEnleve(const TLigneParticipantConseil& ligne) const { return ligne.Genre == 0; }

  void CalculerOccupation(TLigneParticipantConseil& ligne) const;

  TNetBase* Base;

 private:
  std::vector<TLigneParticipantConseil> Rangees;
  std::uint8_t Colonne = 2;
  std::uint32_t SessionCalculee = 0;
};

// The teachers of the councils: never created or edited here; a removal takes them out of the
// councils. Each shows the classes he is main teacher of.
class TInfosListeProfesseursConseil : public TypeInfosAffichageListeParticipantsConseil {
 public:
  using TypeInfosAffichageListeParticipantsConseil::TypeInfosAffichageListeParticipantsConseil;
  std::uint8_t Genres() const override { return 1u << 0; }
  std::string LibelleGenre(std::uint8_t genre) const override;
  // "4A, 4B": the classes of which the row's teacher is a main teacher.
  std::string ClassesProfPrincipal(std::uint32_t n) const;
  std::string TexteColonne(std::uint32_t n, const std::string& cle) const override;

 protected:
  bool LireParticipant(std::uint8_t genre, std::uint32_t numero, TLigneParticipantConseil& ligne) const override;
  void RemplirDepuisConseil(std::uint32_t conseil) override;
  bool SupprimerParticipants(const std::vector<std::uint32_t>& lignes, TResultatParCode** resultat) override;
};

// The staff: presidents and other participants, deleted each by its kind's order.
class TInfosListePersonnelsConseil : public TypeInfosAffichageListeParticipantsConseil {
 public:
  using TypeInfosAffichageListeParticipantsConseil::TypeInfosAffichageListeParticipantsConseil;
  std::uint8_t Genres() const override { return (1u << 1) | (1u << 4); }
  std::string LibelleGenre(std::uint8_t genre) const override;
  // The president column names the kind of a president's row.
  std::string TexteColonne(std::uint32_t n, const std::string& cle) const override;

  // A member of staff created from the creation row (a president for kind 1, else an other
  // participant with the function): refused in session mode, and for a number that would not
  // fit a selection element (16 bits), with the message to show; its number given.
  bool Creer(bool modeSession, std::uint8_t genre, const std::string& nom, const std::string& prenom,
             const std::string& fonction, std::uint32_t& cree, std::string& message);
  // Row N switched between president and other participant: refused, with the message, while
  // the participant sits on a council; otherwise the new record is created and the old one
  // deleted, both or neither (the caller rebuilds the rows).
  bool ChangerGenre(std::uint32_t n, std::string& message);

 protected:
  bool LireParticipant(std::uint8_t genre, std::uint32_t numero, TLigneParticipantConseil& ligne) const override;
  void RemplirDepuisConseil(std::uint32_t conseil) override;
  bool SupprimerParticipants(const std::vector<std::uint32_t>& lignes, TResultatParCode** resultat) override;
};

// Student delegates (kind 2) and guardians (kind 3): convoked students and guardians; a removal
// takes them out of the councils (their convocations), the records stay.
class TInfosListeConvoquesConseil : public TypeInfosAffichageListeParticipantsConseil {
 public:
  TInfosListeConvoquesConseil(TNetBase* base, std::uint8_t genre) : TypeInfosAffichageListeParticipantsConseil(base), Genre(genre) {}
  std::uint8_t Genres() const override { return static_cast<std::uint8_t>(1u << Genre); }
  std::string LibelleGenre(std::uint8_t genre) const override;
  // The question asked before a removal, over the base (QuestionSuppressionConvoques): while
  // students are not managed and every student (guardian) of the base is a delegate (a council
  // guardian); empty otherwise.
  std::string QuestionAvantSuppression() const;

 protected:
  bool LireParticipant(std::uint8_t genre, std::uint32_t numero, TLigneParticipantConseil& ligne) const override;
  std::vector<std::uint32_t> ParticipantsDeGenre(std::uint8_t genre) const override;
  bool SupprimerParticipants(const std::vector<std::uint32_t>& lignes, TResultatParCode** resultat) override;
  bool EstEnleve(const TLigneParticipantConseil&) const override { return true; }

 private:
  std::uint8_t Genre;
};

// ---- The delegate and guardian lists' editors

// Students are managed in the base (the setting "Activer la gestion des élèves"): the delegate and
// guardian lists then only designate existing people.
bool ElevesGeresConseil(TNetBase* base);

// The fields of a delegate (kind 2) or guardian (kind 3) row, and what editing one does.
enum class TChampConvoque : std::uint8_t { Nom, Prenom, Naissance, Classe, Civilite };
enum class TEditeurConvoque : std::uint8_t {
  Rien,            // not editable here
  ChoixPersonnes,  // the choice among existing students or guardians
  Texte,           // the in-place text editor
  Date,            // the date editor
  ChoixClasse,     // the class choice
  Continuer,       // nothing opened, the creation goes on
  Refuse,          // refused: the delegate sits on a council (MessageClasseRefusee)
};
// The editor of a field: geres, students managed; creation, the creation row; nonDesignes, some
// students (guardians) of the base are not delegates (council guardians); occupe, the row's
// person is convoked to a council.
TEditeurConvoque EditeurConvoque(std::uint8_t genre, TChampConvoque champ, bool geres, bool creation, bool nonDesignes,
                                 bool occupe);
// The refusal of a convoked delegate's class change, naming his class.
std::string MessageClasseRefusee(TNetBase* base, std::uint32_t classe);

// The typed fields of a delegate or guardian, stored trimmed and cut to their widths (a student's
// name and first name 25 characters, a guardian's name 20 and first names 25), never inside a
// UTF-8 sequence.
struct TConvoqueSaisi {
  std::string Nom, Prenom;
  double Naissance = 0;
  std::uint32_t Classe = 0;
  std::uint32_t Civilite = 0;
};
inline constexpr std::size_t LargeurNomEleveConseil = 25, LargeurPrenomEleveConseil = 25,
                             LargeurNomResponsableConseil = 20, LargeurPrenomResponsableConseil = 25;
// A delegate student created in the row's class; a council guardian created. False with the
// message to show ("Cet élève est déjà dans la liste" / "Ce responsable est déjà dans la liste").
bool CreerDelegueConseil(TNetBase* base, const TConvoqueSaisi& saisie, std::uint32_t& cree, std::string& message);
bool CreerResponsableConseil(TNetBase* base, const TConvoqueSaisi& saisie, std::uint32_t& cree, std::string& message);
// A delegate's name, first name (cut to their widths) and birth date written with his delegate
// flag, then, when the typed class is another one, the student moved to it, keeping his flag:
// both or neither. A convoked delegate's class is kept: refused, naming his class. False with the
// message.
bool ModifierDelegueConseil(TNetBase* base, std::uint32_t eleve, const TConvoqueSaisi& saisie, std::string& message);
// The guardian's civility, name and first names changed, the council flag kept; false with the
// message.
bool ModifierResponsableConseil(TNetBase* base, std::uint32_t responsable, const TConvoqueSaisi& saisie,
                                std::string& message);
// The students a delegates' creation row designates among: those not delegates, in name order;
// when there is none to choose, the refusal key: "WinAffParticipantConseilPasEleve" for a base
// without students, and while students are managed "WinAffParticipantConseilElevesSansClasse"
// when no student is in a class.
std::vector<std::uint32_t> ElevesADesignerConseil(TNetBase* base, std::string& refus);
// A student designated a delegate, his record kept; false with the message.
bool DesignerDelegueConseil(TNetBase* base, std::uint32_t eleve, std::string& message);
// The question asked before removing delegates (guardians): only when students are not managed
// and every student (guardian) of the base is one; empty otherwise.
std::string QuestionSuppressionConvoques(std::uint8_t genre, bool geres, bool tousDesignes);


}  // namespace brevanor
