#pragma once
// The unavailabilities of class councils ("INDISPONIBILITECONSEIL", module 41): runs of places of
// the council's session during which the council may not be held. They are entered by cells of
// the council's grid, merged with the runs they meet or touch, cut out of on removal, each
// addition or removal one transaction; runs that overlap, or lie past their session, are found
// by the checks. A council the base does not hold as a kind yet is named by its number as it is.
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

inline constexpr std::uint32_t ModuleIndisponibiliteConseil = 41;

struct TypeIndisponibiliteConseil {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t ConseilDeClasse = 0;
  std::uint32_t PlaceDebut = 0;
  std::uint32_t PlaceFin = 0;
};

extern const TGenreTable GenreIndisponibiliteConseil;
void InitialiserIndisponibilitesConseil();

// The place flag words of a council grid the unavailabilities mark.
inline constexpr std::uint32_t BitPlaceIndisponible = 1u << 30;
inline constexpr std::uint32_t BitPlaceIndisponibleMontree = 1u << 26;

class TIndisponibiliteConseil {
 public:
  static TNetGenre* Table(TNetBase* base);
  static bool LireArticle(TNetBase* base, std::uint32_t numero, TypeIndisponibiliteConseil& article);
  // The unavailabilities of a council, by increasing last place.
  static std::vector<std::uint32_t> DeConseil(TNetBase* base, std::uint32_t conseil);
  static std::vector<TPlagePlaces> PlagesDeConseil(TNetBase* base, std::uint32_t conseil);
  // The session of a council, read from the councils' kind when the base holds it; 0 otherwise.
  static std::uint32_t SessionDuConseil(TNetBase* base, std::uint32_t conseil);
  // The place flag words of the council's grid (one per place): where the council is
  // unavailable and the word has neither bit 30 nor bit 26, bit 30 is set (and bit 26 with
  // montrees); where it is available, bit 26 is cleared. Runs past the grid mark nothing.
  static void MarquerIndisponibilitesConseil(TNetBase* base, std::uint32_t conseil, bool montrees,
                                             std::vector<std::uint32_t>& places);
};

// The window procedures (mode 0 unless given); true on success.
bool CreerIndisponibiliteConseilSurModele(TNetBase* base, const TypeIndisponibiliteConseil& modele,
                                          TResultatParCode** resultat, std::uint8_t mode = 0,
                                          std::uint32_t* cree = nullptr);
bool CreerIndisponibiliteConseil(TNetBase* base, std::uint32_t conseil, std::uint32_t debut, std::uint32_t fin,
                                 TResultatParCode** resultat, std::uint8_t mode = 0);
bool SupprimerIndisponibilitesConseil(TNetBase* base, const std::vector<std::uint32_t>& numeros,
                                      TResultatParCode** resultat, std::uint8_t mode = 0);
// On record N: 3 when it does not exist.
bool ModifierPlacesIndisponibiliteConseilNumero(TNetBase* base, std::uint32_t numero, std::uint32_t debut,
                                                std::uint32_t fin, TResultatParCode** resultat, std::uint8_t mode = 0);
bool EnleverIndisponibiliteAuConseil(TNetBase* base, std::uint32_t conseil, std::uint32_t debut, std::uint32_t fin,
                                     TResultatParCode** resultat, std::uint8_t mode = 0);
// A run added, joined with the council's runs it overlaps or touches; in one transaction.
bool AjouterIndisponibiliteConseil(TNetBase* base, std::uint32_t conseil, std::uint32_t debut, std::uint32_t fin,
                                   TResultatParCode** resultat = nullptr);
// The cells of a rectangle of the council's grid (columns gauche..droite are days, rows haut..bas
// places of a day, placesParJour places a day) added or removed, all in one transaction.
bool AjouterRectangleIndisponibiliteConseil(TNetBase* base, std::uint32_t conseil, std::uint32_t placesParJour,
                                            std::uint32_t gauche, std::uint32_t droite, std::uint32_t haut,
                                            std::uint32_t bas, TResultatParCode** resultat = nullptr);
bool EnleverRectangleIndisponibiliteConseil(TNetBase* base, std::uint32_t conseil, std::uint32_t placesParJour,
                                            std::uint32_t gauche, std::uint32_t droite, std::uint32_t haut,
                                            std::uint32_t bas, TResultatParCode** resultat = nullptr);

// The three checks over the whole table in their order, each only when the one before passed;
// true when all passed (the messages of the first that did not in erreur when given).
bool VerifierIndisponibilitesConseil(TNetBase* base, TOptionsVerification* options, TErreur** erreur = nullptr);

}  // namespace brevanor
