#pragma once
// The council convocations ("CONVOCATIONCONSEIL", module 19): a participant who is not a member
// of a class council by office (a student delegate, a parent delegate, an other participant) is
// called to it. A participant is convoked at most once to a council. A council the base does not
// hold as a kind yet is named by its number as it is.
#include <cstdint>
#include <vector>

#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TResultatParCode;

inline constexpr std::uint32_t ModuleConvocationConseil = 19;

struct TypeConvocationConseil {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t ConseilDeClasse = 0;
  std::uint8_t GenreConvoque = 0;  // TypeGenreParticipantConseil
  std::uint32_t RessourceConvoquee = 0;
};

extern const TGenreTable GenreConvocationConseil;
void InitialiserConvocationsConseil();

class TConvocationConseil {
 public:
  static TNetGenre* Table(TNetBase* base);
  static bool LireArticle(TNetBase* base, std::uint32_t numero, TypeConvocationConseil& article);
  // The convocation of that participant to that council; 0 when none.
  static std::uint32_t ChercherParticipant(TNetBase* base, std::uint8_t genre, std::uint32_t participant,
                                           std::uint32_t conseil);
  // The convocations of a council, by genre and participant; of a participant, by council.
  static std::vector<std::uint32_t> DeConseil(TNetBase* base, std::uint32_t conseil);
  static std::vector<std::uint32_t> DeParticipant(TNetBase* base, std::uint8_t genre, std::uint32_t participant);
  // The participant's convocations to councils of sessions not over yet (a session is over once
  // its last day has passed).
  static std::vector<std::uint32_t> ConvocationsEnCours(TNetBase* base, std::uint8_t genre, std::uint32_t participant);
  // The genre label of convocation N (empty for a genre of 5 or more).
  static std::string GetLibelleGenre(TNetBase* base, std::uint32_t numero);
};

// The window procedures: each runs its order in the mode given; true on success. A creation
// makes the new convocation current and gives its number.
bool CreerConvocationConseilSurModele(TNetBase* base, const TypeConvocationConseil& modele,
                                      TResultatParCode** resultat, std::uint8_t mode = 0,
                                      std::uint32_t* cree = nullptr);
bool CreerConvocationConseil(TNetBase* base, std::uint32_t conseil, std::uint8_t genre, std::uint32_t participant,
                             TResultatParCode** resultat, std::uint8_t mode = 0, std::uint32_t* cree = nullptr);
bool SupprimerConvocationConseil(TNetBase* base, std::uint32_t numero, TResultatParCode** resultat,
                                 std::uint8_t mode = 0);
bool SupprimerTableauConvocationsConseil(TNetBase* base, const std::vector<std::uint32_t>& numeros,
                                         TResultatParCode** resultat, std::uint8_t mode = 0);
// Another participant for convocation N: a participant 0, a genre of 5 or more or a participant
// that does not exist answers 11; one already convoked to the council 4.
bool ModifierRessourceConvoqueeConvocationConseil(TNetBase* base, std::uint32_t numero, std::uint8_t genre,
                                                  std::uint32_t participant, TResultatParCode** resultat,
                                                  std::uint8_t mode = 0);
bool ModifierRessourceConvoqueeTableauConvocationsConseil(TNetBase* base, const std::vector<std::uint32_t>& numeros,
                                                          std::uint8_t genre, std::uint32_t participant,
                                                          TResultatParCode** resultat, std::uint8_t mode = 0);

}  // namespace brevanor
