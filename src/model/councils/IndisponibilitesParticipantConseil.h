#pragma once
// The unavailabilities of council participants ("INDISPONIBILITEPARTICIPANTCONSEIL", module 42):
// a participant of any genre cannot sit during a run of places of a council session. The
// addition and the removal of a run keep each participant's runs in a session neither
// overlapping nor touching, each one transaction; when a session starts later or earlier its
// runs are shifted in signed arithmetic (a run wholly before the new start goes, one straddling
// it starts at 0); runs past their session, overlapping runs and runs naming nothing are found by
// the checks.
#include <cstdint>
#include <vector>

#include "model/councils/PlagesPlaces.h"
#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TErreur;
class TOptionsVerification;
class TResultatParCode;

inline constexpr std::uint32_t ModuleIndisponibiliteParticipantConseil = 42;

struct TypeIndisponibiliteParticipantConseil {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t SessionConseil = 0;
  std::uint32_t PlaceDebut = 0;
  std::uint32_t PlaceFin = 0;
  std::uint8_t GenreParticipant = 0;  // TypeGenreParticipantConseil
  std::uint32_t ParticipantConseil = 0;
};

extern const TGenreTable GenreIndisponibiliteParticipantConseil;
void InitialiserIndisponibilitesParticipantConseil();

class TIndisponibiliteParticipantConseil {
 public:
  static TNetGenre* Table(TNetBase* base);
  static bool LireArticle(TNetBase* base, std::uint32_t numero, TypeIndisponibiliteParticipantConseil& article);
  // The participant's records in the session, by increasing last place.
  static std::vector<std::uint32_t> DeParticipantDansSession(TNetBase* base, std::uint8_t genre,
                                                             std::uint32_t participant, std::uint32_t session);
  static std::vector<TPlagePlaces> PlagesDeParticipantDansSession(TNetBase* base, std::uint8_t genre,
                                                                  std::uint32_t participant, std::uint32_t session);
  static std::vector<std::uint32_t> DeSession(TNetBase* base, std::uint32_t session);
  // Whatever the session.
  static std::vector<std::uint32_t> DeParticipant(TNetBase* base, std::uint8_t genre, std::uint32_t participant);
  // The places of the participant's runs among the session's places (a place past the session
  // is ignored), and their count.
  static std::vector<bool> MarquerPlaces(TNetBase* base, std::uint32_t session, std::uint8_t genre,
                                         std::uint32_t participant);
  static std::uint64_t CompterPlaces(TNetBase* base, std::uint32_t session, std::uint8_t genre,
                                     std::uint32_t participant);
};

// The window procedures (mode 0 unless given); true on success.
bool CreerIndisponibiliteParticipantConseilSurModele(TNetBase* base, const TypeIndisponibiliteParticipantConseil& modele,
                                                     TResultatParCode** resultat, std::uint8_t mode = 0,
                                                     std::uint32_t* cree = nullptr);
bool SupprimerTableauIndisponibilitesParticipantConseil(TNetBase* base, const std::vector<std::uint32_t>& numeros,
                                                        TResultatParCode** resultat, std::uint8_t mode = 0);
// On record N: 3 when it does not exist.
bool ModifierPlacesIndisponibiliteParticipantConseilNumero(TNetBase* base, std::uint32_t numero, std::uint32_t debut,
                                                           std::uint32_t fin, TResultatParCode** resultat,
                                                           std::uint8_t mode = 0);
// Another participant for record N: a participant 0, a genre of 5 or more or one that does not
// exist answers 11.
bool ModifierParticipantIndisponibiliteParticipantConseil(TNetBase* base, std::uint32_t numero, std::uint8_t genre,
                                                          std::uint32_t participant, TResultatParCode** resultat,
                                                          std::uint8_t mode = 0);
// The addition (joined with the runs it meets or touches) and the removal of a run of the
// participant in the session, each one order.
bool AjouterIndisponibiliteAuParticipantConseil(TNetBase* base, std::uint32_t session, std::uint8_t genre,
                                                std::uint32_t participant, std::uint32_t debut, std::uint32_t fin,
                                                TResultatParCode** resultat, std::uint8_t mode = 0);
bool EnleverIndisponibiliteAuParticipantConseil(TNetBase* base, std::uint32_t session, std::uint8_t genre,
                                                std::uint32_t participant, std::uint32_t debut, std::uint32_t fin,
                                                TResultatParCode** resultat, std::uint8_t mode = 0);
// The records' runs once the session starts decalageJours days later (earlier when negative),
// placesParJour places a day.
bool DecalerTableauIndispoParticipantSurModification(TNetBase* base, const std::vector<std::uint32_t>& numeros,
                                                     std::int32_t decalageJours, std::int32_t placesParJour,
                                                     TResultatParCode** resultat, std::uint8_t mode = 0);
// The cells of a selection of the participant's session grid (columns gauche..droite are days,
// rows haut..bas places of a day, placesParJour places a day) added or removed, all in one
// transaction.
bool AjouterIndisponibilitesSelection(TNetBase* base, std::uint32_t session, std::uint8_t genre,
                                      std::uint32_t participant, std::uint32_t placesParJour, std::uint32_t gauche,
                                      std::uint32_t droite, std::uint32_t haut, std::uint32_t bas,
                                      TResultatParCode** resultat = nullptr);
bool EnleverIndisponibilitesSelection(TNetBase* base, std::uint32_t session, std::uint8_t genre,
                                      std::uint32_t participant, std::uint32_t placesParJour, std::uint32_t gauche,
                                      std::uint32_t droite, std::uint32_t haut, std::uint32_t bas,
                                      TResultatParCode** resultat = nullptr);

// Runs added to the participant's in the session, each joined with those it meets or touches;
// with remplacer every run of the participant in the session is deleted first. All in one
// transaction: a refusal undoes everything (the first refusal in resultat).
bool AjouterPlagesAuParticipantConseil(TNetBase* base, std::uint32_t session, std::uint8_t genre,
                                       std::uint32_t participant, const std::vector<TPlagePlaces>& plages,
                                       bool remplacer, TResultatParCode** resultat = nullptr);

// The five checks over the whole table, one at a time in their order (session, genre,
// participant, places, duplicates), stopping at the first that finds a fault; true when all
// passed (that check's messages in erreur when given).
bool VerifierIndisponibilitesParticipants(TNetBase* base, TOptionsVerification* options, TErreur** erreur = nullptr);

}  // namespace brevanor
