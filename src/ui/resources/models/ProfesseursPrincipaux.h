#pragma once
// The choice of a class's two main teachers: the click state of the choice frame (two chosen
// teachers; clicking the first promotes the second, a third choice is ignored), the teachers
// it offers (the class's teaching team, or every teacher but the not-designated one), the
// questions and reports of a nomination composed as plain records, and the nomination itself:
// the councils it unplaces and the main-teacher order run in one base transaction, rolled back
// whole on a refusal or an exception. What the meetings and councils give is an interface
// (IConseilsProfPrincipal), the questions are put through another (IQuestionsProfPrincipal)
// that the window fills; both are faked in tests.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "model/courses/EquipePedagogique.h"

namespace brevanor {

class TNetBase;

using TTraductionProfPrincipal = std::function<std::string(std::string_view cle)>;

// The flags of the council check: the class councils must be unplaced; the teacher has courses
// and is mandatory at the councils' times. A nomination asks for both.
inline constexpr std::uint32_t PPConseilsADepositionner = 0x04, PPCoursObligatoire = 0x20,
                               PPContraintesNomination = 0x24;

// The services of the meetings and councils a nomination uses.
class IConseilsProfPrincipal {
 public:
  virtual ~IConseilsProfPrincipal() = default;
  // VerifierNominationDansConseils: true when naming the teacher main teacher of the class
  // raises no problem with the constraints asked; otherwise the problems in drapeaux.
  virtual bool VerifierNominationDansConseils(std::uint32_t professeur, std::uint32_t classe, std::uint8_t option,
                                              std::uint32_t& drapeaux, std::uint32_t contraintes) = 0;
  // NommerDansConseils: the teacher put in the class's councils honouring the constraints, the
  // councils it unplaced counted; false when its orders were refused.
  virtual bool NommerDansConseils(std::uint32_t professeur, std::uint32_t classe, std::uint8_t option,
                                  std::uint32_t contraintes, std::uint32_t& depositionnes) = 0;
  // SessionsConseils: the council sessions with their date, and the council courses of one.
  struct TSessionConseil {
    std::uint32_t Numero = 0;
    double Date = 0;
  };
  virtual std::vector<TSessionConseil> SessionsConseils() = 0;
  virtual std::vector<std::uint32_t> CoursConseilsDeSession(std::uint32_t session) = 0;
};

// A question or report of the main-teacher choice as the user will see it.
enum class TFormeMessagePP : std::uint8_t {
  Aucune,       // nothing to ask: the answer is Yes
  OuiNon,       // Yes and No
  AvecCase,     // Yes and No with a check box under the text
  AvecOptions,  // Yes and No with two exclusive options under a question
  Ok            // a report with its OK button
};
inline constexpr std::uint8_t PPBoutonsOuiNon = 3, PPBoutonOk = 8;  // the message entry's button bits
struct TMessageProfPrincipal {
  TFormeMessagePP Forme = TFormeMessagePP::Aucune;
  std::string Titre, Texte;
  std::string Question;          // the options' question
  std::string LibelleCase;       // the check box, unticked at first
  std::string Option1, Option2;  // the options, the first chosen at first
  std::uint8_t Genre = 0;        // the message's kind: 1 a question, 3 a report
  std::uint8_t Boutons = 0;
  bool Toujours = false;  // shown whatever the confirmation preference
};
struct TReponseProfPrincipal {
  bool Oui = false;
  bool Coche = false;          // the check box ticked
  bool PremiereOption = true;  // the first option chosen
};
// Whether the message is shown under that confirmation preference.
inline bool MessageProfPrincipalPose(const TMessageProfPrincipal& m, bool afficherConfirmations) {
  return m.Forme != TFormeMessagePP::Aucune && (m.Toujours || afficherConfirmations);
}
// The answer of a message not shown: Yes, the check box unticked, the first option.
inline TReponseProfPrincipal ReponseSansQuestionPP() { return {true, false, true}; }

// Shows a message (only called for one that is shown) and gives the user's answer.
class IQuestionsProfPrincipal {
 public:
  virtual ~IQuestionsProfPrincipal() = default;
  virtual TReponseProfPrincipal Poser(const TMessageProfPrincipal& m) = 0;
};

// ---- The messages, composed from the flags, the names and the translation given.
// The title of the nomination's questions: the teacher's name (format 2), " / ", the class's.
std::string TitreNominationPP(std::string_view professeur, std::string_view classe);
// The confirmation of a nomination for the flags of the council check: none without a flag;
// with both, the question with the check box "WinAffClasseNepastenirCompteDesCours"; with the
// councils alone, a Yes/No always shown; with the courses alone, the two options.
TMessageProfPrincipal MessageNominationPP(std::uint32_t drapeaux, std::string_view professeur,
                                          std::string_view classe, const TTraductionProfPrincipal& tr);
// The flags left after the answer (Yes clears what the user accepted); the constraints to
// honour are those of the nomination that are no longer in the flags.
std::uint32_t DrapeauxApresReponsePP(std::uint32_t drapeaux, const TReponseProfPrincipal& r);
inline std::uint32_t ContraintesAHonorerPP(std::uint32_t drapeauxApres) {
  return PPContraintesNomination & ~drapeauxApres;
}
// The report of the councils unplaced: the text and their count in brackets (kind 3, OK).
TMessageProfPrincipal MessageConseilsDepositionnesPP(std::uint32_t nombre, const TTraductionProfPrincipal& tr);
// The question before a teacher leaves the future councils of a class (Yes/No, always shown).
TMessageProfPrincipal MessageRetraitConseilsPP(std::string_view professeur, std::string_view classe,
                                               const TTraductionProfPrincipal& tr);

// ---- The base
// EquipePedagogiqueDeRessource: model/courses/EquipePedagogique.h.

// What a nomination works with.
struct TContexteProfPrincipal {
  TNetBase* Base = nullptr;
  IConseilsProfPrincipal* Conseils = nullptr;    // not owned; none: no council to care for
  IQuestionsProfPrincipal* Questions = nullptr;  // not owned; none: every shown message answers No
  bool AfficherConfirmations = true;
  bool Consultation = false;  // the base is open for consultation only
  TTraductionProfPrincipal Traduire;
};

// ConfirmerNominationProfPrincipal: the question for the flags (none asked without a flag);
// true on Yes, the flags then cleared of what the user accepted.
bool ConfirmerNominationProfPrincipal(TContexteProfPrincipal& c, std::uint32_t professeur, std::uint32_t classe,
                                      std::uint32_t& drapeaux);
// NommerProfPrincipal: the council check and its question, then in one base transaction the
// councils unplaced and the order that follows (the main-teacher order; none: nothing more),
// rolled back whole when either is refused or raises. True when the nomination was done; the
// councils unplaced are then added to depositionnes.
bool NommerProfPrincipal(TContexteProfPrincipal& c, std::uint32_t professeur, std::uint32_t classe,
                         std::uint32_t& depositionnes, const std::function<bool()>& ordreSuivant = {});
// RetirerProfesseurDesConseilsDeClasse: the teacher's relations in the council courses of the
// class in the sessions not yet past, deleted after the question; true when some were.
bool RetirerProfesseurDesConseilsDeClasse(TContexteProfPrincipal& c, std::uint32_t professeur, std::uint32_t classe);

// The choice frame's state for one class.
class TChoixProfsPrincipaux {
 public:
  TChoixProfsPrincipaux(TNetBase* base, std::uint32_t classe) : Base(base), Classe(classe) {}
  // The check box ticked, the class's two main teachers chosen.
  void Initialiser();
  // The teachers offered (position 0 the no-teacher choice): with the box, the class's teaching
  // team over weeks 1 to 52; without, every teacher but the not-designated one. Remapping, the
  // positions given become those of their teachers in the new list. The count.
  int Remplir(std::vector<int>& positions, bool remap);
  // Column 1: "FicheZOK_DecoChoixPPPourClasseAucun" at 0, else the teacher's name (format 5);
  // empty otherwise.
  std::string TexteItem(int colonne, int position, const TTraductionProfPrincipal& tr) const;
  bool EstCoche(int position) const;
  // SurClicElement: the no-teacher empties both; the first chosen gives way to the second; the
  // second chosen leaves; another teacher fills the first empty place, or nothing with two.
  void Cliquer(int position);
  // Valider: the class's main teachers set as chosen (a change of teacher through its
  // nomination), the second made first when the class is left without a first; the councils
  // unplaced reported. True (always at least one position is ticked).
  bool Valider(TContexteProfPrincipal& c);

  std::uint32_t Professeur(int position) const;
  int PositionDe(std::uint32_t professeur) const;
  std::uint32_t NumeroClasse() const { return Classe; }

  bool Equipe = true;
  std::vector<std::uint32_t> Offerts;  // by position
  std::uint32_t Premier = 0, Second = 0;
  std::uint32_t Vide = 0;  // the no-teacher article

 private:
  bool EstVide(std::uint32_t p) const { return p == Vide || p == 0; }
  TNetBase* Base;
  std::uint32_t Classe;
};

}  // namespace brevanor
