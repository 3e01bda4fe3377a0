#pragma once
// The settings record of a base read and changed by name: the accessors of its indexed
// fields (an index outside its array asserts in a debug build and reads the neutral value in
// a release build), the setters of every setting (one rule, Reglages.h: each setter below is
// a declaration over it), the members of the records carried whole with the orders that send
// them, the records' defaults, the country's defaults, and the record's lifecycle: its
// defaults, the dimensions of its grid, the worked days and school year adjusted after a
// reading, and the copy kept around an operation that may be undone.
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/objects/DomaineHebdomadaire.h"
#include "model/settings/Reglages.h"

namespace brevanor {

// ---------------------------------------------------------------------------
// Index checks

// Whether the index lies below the size. One outside asserts in a debug build; in a release
// build the accessor answers the neutral value and the setter writes nothing.
[[nodiscard]] bool IndiceReglageValide(std::size_t indice, std::size_t taille);

// ---------------------------------------------------------------------------
// Accessors of a record (any open base: InfosBases(contexte, n))

// Day J (0..6) of the school week, counted from the weekday PremierJourSemaine, is worked.
[[nodiscard]] bool JourOuvre(const TypeInfosBase& infos, std::uint32_t jour);
[[nodiscard]] std::array<bool, 7> JoursOuvres(const TypeInfosBase& infos);
// Half-day H (0 morning, 1 afternoon) of grid day J (0..7) is free (not worked).
[[nodiscard]] bool DemiJourneeLibre(const TypeInfosBase& infos, std::uint32_t demi, std::uint32_t jour);
// Grid day J (0..7) takes part in half-board.
[[nodiscard]] bool JourConcerneParDemiPension(const TypeInfosBase& infos, std::uint32_t jour);
// The weeks of frequency F (0 every week, 1 Q1, 2 Q2).
[[nodiscard]] TypeDomaineHebdomadaire DomaineFrequence(const TypeInfosBase& infos, std::uint32_t frequence);
// Colour I (0..3) of frequency F.
[[nodiscard]] std::int32_t CouleurFrequence(const TypeInfosBase& infos, std::uint32_t frequence, std::uint32_t indice);
// Weight I (0..10) of the placement criteria.
[[nodiscard]] std::int32_t OptionCalcul(const TypeInfosBase& infos, std::uint32_t indice);
// The name of extraction N (0..6).
[[nodiscard]] std::string LibelleExtraction(const TypeInfosBase& infos, std::uint32_t numero);
// The calendar year of the first day of the school year.
[[nodiscard]] std::int32_t AnneeDebutScolaire(const TypeInfosBase& infos);
// The week of the day (counted in 7-day steps from DebutAnnee, from 1): 1 before DebutAnnee,
// the week of FinAnnee after it. The second form takes today from the context's clock.
[[nodiscard]] std::int32_t SemaineDepuisDebutAnnee(const TypeInfosBase& infos, double jour);
[[nodiscard]] std::int32_t SemaineDepuisDebutAnnee(TContexteApplication& contexte, const TypeInfosBase& infos);

// The defaults a country gives: code 1 and code 5 have their own values, every other code the
// common ones.
struct TValeursPays {
  std::uint32_t PasParSequence = 2;
  std::uint32_t SequencesParJour = 10;
  bool RegrouperMiJournee = false;
  bool CompterTrousDPProfs = true;
  bool CompterTrousDPClasses = true;
  bool EtalerCours = false;
  std::array<std::int32_t, 11> OptionsCalcul{};
  std::uint32_t LongueurNumeroNational = 13;  // of a student's national number
  double DureeQuotite = 18.0 / 24;            // days
  std::uint32_t NombreSemaines = 36;
  std::array<std::array<bool, 8>, 2> DemiJourneesLibres{};  // [half-day][grid day]
  bool AffichageParDefaut = false;  // the default of the display preferences
  // Lengths in weeks: the first and second of three periods, each of two periods.
  std::array<std::uint32_t, 3> LongueursPeriodes{12, 12, 18};
};
[[nodiscard]] TValeursPays ValeursParDefautPays(std::uint8_t codePays);
// The defaults of the build's country.
[[nodiscard]] TValeursPays InitialiserValeursParDefautPays();

// ---------------------------------------------------------------------------
// Operations on a base number (negative: the current base); a number without a base answers
// the neutral value.

// The record (base n) has its table of place times.
[[nodiscard]] bool GrilleHorairesDefinie(const TypeInfosBase& infos);
[[nodiscard]] bool GrilleHorairesDefinie(TContexteApplication& contexte, std::int32_t numero);
// Grid day J (0..6) is below NombreJours.
[[nodiscard]] std::array<bool, 7> JoursDansGrille(TContexteApplication& contexte, std::int32_t numero);
[[nodiscard]] std::array<bool, 7> JoursDansGrille(const TypeInfosBase& infos);
// How many whole sequences fit in the duration (days).
[[nodiscard]] std::int32_t NombrePasDansDuree(TContexteApplication& contexte, double duree, std::int32_t numero);
// How many whole sequences fit in 24 hours, at most 24.
[[nodiscard]] std::int32_t NombreSequencesJournee(TContexteApplication& contexte, std::int32_t numero);
// Bit J: grid day J of the current base takes part in half-board.
[[nodiscard]] std::uint8_t JoursDemiPensionCourants(TContexteApplication& contexte);
// The colour (0x00BBGGRR) of the mid-day lines of grids: green when half-board is active on
// the current base, magenta otherwise.
inline constexpr std::uint32_t CouleurMiJourneeDemiPension = 0x0000FF00u;
inline constexpr std::uint32_t CouleurMiJourneeSansDemiPension = 0x00FF00FFu;
[[nodiscard]] std::uint32_t CouleurMiJournee(TContexteApplication& contexte);
// The date is not 0 and lies before the first day of the current base's school year.
[[nodiscard]] bool AvantDebutAnneeScolaire(TContexteApplication& contexte, double date);
// Weight 9 of the country table when at most 9 % of the counted courses of the current base
// (neither marked nor children) last a number of steps that is not a whole number of
// sequences; else 0.
[[nodiscard]] std::int32_t OptionCalculDefautSelonDurees(TContexteApplication& contexte);
// The percentage (rounded down; 0 without counted course) that decides it.
[[nodiscard]] std::uint32_t PourcentageCoursDureeImpaire(TContexteApplication& contexte);

// ---------------------------------------------------------------------------
// Setters by value kind: the new value and the setting's index in its kind's table (the
// order's genre). Texts are cut to their setting's width before they are compared.

[[nodiscard]] TResultatReglage SetReglageBooleen(TContexteApplication& contexte, TypeInfosBase& infos,
                                                 std::uint32_t indice, bool valeur);
[[nodiscard]] TResultatReglage SetReglageEntier(TContexteApplication& contexte, TypeInfosBase& infos,
                                                std::uint32_t indice, std::int32_t valeur);
[[nodiscard]] TResultatReglage SetReglageCardinal(TContexteApplication& contexte, TypeInfosBase& infos,
                                                  std::uint32_t indice, std::uint32_t valeur);
[[nodiscard]] TResultatReglage SetReglageDateHeure(TContexteApplication& contexte, TypeInfosBase& infos,
                                                   std::uint32_t indice, double valeur);
// A duration in days.
[[nodiscard]] TResultatReglage SetReglageDuree(TContexteApplication& contexte, TypeInfosBase& infos,
                                               std::uint32_t indice, double valeur);
[[nodiscard]] TResultatReglage SetReglageTexte(TContexteApplication& contexte, TypeInfosBase& infos,
                                               std::uint32_t indice, std::string_view valeur);

#define BV_SETTER_REGLAGE(Nom, Genre, Type, Indice)                                               \
  [[nodiscard]] inline TResultatReglage Nom(TContexteApplication& contexte, TypeInfosBase& infos, \
                                            Type valeur) {                                         \
    return SetReglage##Genre(contexte, infos, Indice, valeur);                                     \
  }
BV_SETTER_REGLAGE(SetRegrouperMiJournee, Booleen, bool, 0)
BV_SETTER_REGLAGE(SetRecommencerHeuresPleines, Booleen, bool, 2)
BV_SETTER_REGLAGE(SetEquilibrerServices, Booleen, bool, 3)
BV_SETTER_REGLAGE(SetEtalerCours, Booleen, bool, 4)
BV_SETTER_REGLAGE(SetCompterTrousDPProfs, Booleen, bool, 5)
BV_SETTER_REGLAGE(SetCompterTrousDPClasses, Booleen, bool, 6)
BV_SETTER_REGLAGE(SetConformiteMEF, Booleen, bool, 7)
BV_SETTER_REGLAGE(SetRepartiteurIndisponibilites, Booleen, bool, 9)
BV_SETTER_REGLAGE(SetAffichageSequences, Booleen, bool, 10)
BV_SETTER_REGLAGE(SetAfficherDiscipline, Booleen, bool, 11)
BV_SETTER_REGLAGE(SetAlerteImpression, Booleen, bool, 12)
BV_SETTER_REGLAGE(SetNombreSemaines, Cardinal, std::uint32_t, 4)
BV_SETTER_REGLAGE(SetMaxContraintesAssouplies, Cardinal, std::uint32_t, 5)
BV_SETTER_REGLAGE(SetParametreCardinal6, Cardinal, std::uint32_t, 6)
BV_SETTER_REGLAGE(SetParametreCardinal7, Cardinal, std::uint32_t, 7)
BV_SETTER_REGLAGE(SetParametreCardinal8, Cardinal, std::uint32_t, 8)
BV_SETTER_REGLAGE(SetNombreDemiJourneesDEP, Entier, std::int32_t, 0)
BV_SETTER_REGLAGE(SetLimiteAlerteImpression, Entier, std::int32_t, 1)
BV_SETTER_REGLAGE(SetDateDebutAnnee, DateHeure, double, 0)
BV_SETTER_REGLAGE(SetDateFinAnnee, DateHeure, double, 1)
BV_SETTER_REGLAGE(SetDateMiseAJourSMS, DateHeure, double, 2)
BV_SETTER_REGLAGE(SetDureeTotalDGH, Duree, double, 1)
BV_SETTER_REGLAGE(SetDureeTotalHSA, Duree, double, 2)
BV_SETTER_REGLAGE(SetDureeQuotite, Duree, double, 3)
BV_SETTER_REGLAGE(SetNomSemaineQ1, Texte, std::string_view, 1)
BV_SETTER_REGLAGE(SetNomSemaineQ2, Texte, std::string_view, 2)
BV_SETTER_REGLAGE(SetRacinePublicationHTML, Texte, std::string_view, 3)
BV_SETTER_REGLAGE(SetCommentaireFichier, Texte, std::string_view, 4)
#undef BV_SETTER_REGLAGE

// The sets: the flags are added (mode 0), removed (1) or assigned (2); another mode does
// nothing. The order carries the resulting set.
[[nodiscard]] TResultatReglage ModifierEnsembleReglage(TContexteApplication& contexte, TypeInfosBase& infos,
                                                       std::uint32_t genre, std::span<const std::uint8_t> drapeaux,
                                                       std::uint8_t mode);
#define BV_SETTER_ENSEMBLE(Nom, Genre)                                                                          \
  [[nodiscard]] inline TResultatReglage Nom(TContexteApplication& contexte, TypeInfosBase& infos,               \
                                            std::uint8_t drapeaux, std::uint8_t mode) {                         \
    return ModifierEnsembleReglage(contexte, infos, Genre, std::span<const std::uint8_t>(&drapeaux, 1), mode);  \
  }
BV_SETTER_ENSEMBLE(ModifierOptionsQuinzaine, 0)
BV_SETTER_ENSEMBLE(ModifierJoursIgnores, 1)
BV_SETTER_ENSEMBLE(ModifierOptionsRencontres, 3)
#undef BV_SETTER_ENSEMBLE
// Members 0 to 63 of the placement options.
[[nodiscard]] inline TResultatReglage ModifierOptionsPlacement(TContexteApplication& contexte, TypeInfosBase& infos,
                                                               const std::array<std::uint8_t, 8>& membres,
                                                               std::uint8_t mode) {
  return ModifierEnsembleReglage(contexte, infos, 2, membres, mode);
}

// Setters with an order of their own.
[[nodiscard]] TResultatReglage SetDemiJourneeLibre(TContexteApplication& contexte, TypeInfosBase& infos,
                                                   std::uint32_t demi, std::uint32_t jour, bool libre);
[[nodiscard]] TResultatReglage SetJourConcerneParDemiPension(TContexteApplication& contexte, TypeInfosBase& infos,
                                                             std::uint32_t jour, bool concerne);
[[nodiscard]] TResultatReglage SetOptionCalcul(TContexteApplication& contexte, TypeInfosBase& infos,
                                               std::uint32_t indice, std::int32_t valeur);
[[nodiscard]] TResultatReglage SetOptionsCalcul(TContexteApplication& contexte, TypeInfosBase& infos,
                                                const std::array<std::int32_t, 11>& valeurs);
// The three week sets at once.
[[nodiscard]] TResultatReglage SetDomainesFrequences(TContexteApplication& contexte, TypeInfosBase& infos,
                                                     const std::array<TypeDomaineHebdomadaire, 3>& domaines);
[[nodiscard]] TResultatReglage SetCouleurFrequence(TContexteApplication& contexte, TypeInfosBase& infos,
                                                   std::uint32_t frequence, std::uint32_t indice,
                                                   std::int32_t couleur);
// Cut to 30 characters.
[[nodiscard]] TResultatReglage SetLibelleExtraction(TContexteApplication& contexte, TypeInfosBase& infos,
                                                    std::uint32_t numero, std::string_view texte);
// Marks (closed) or clears the half-day of the date; nothing when its state is already that.
[[nodiscard]] TResultatReglage SetJourFermeture(TContexteApplication& contexte, TypeInfosBase& infos,
                                                std::uint32_t demi, bool ferme, double date);

// ---------------------------------------------------------------------------
// The records carried whole (their "...SurModele" orders), member by member.

// The order that carries a record whole.
template <auto Membre>
inline constexpr const char* OrdreModele = nullptr;
template <> inline constexpr const char* OrdreModele<&TypeInfosBase::DemiPension> = "TOrdreModifierDemiPensionSurModele";
template <> inline constexpr const char* OrdreModele<&TypeInfosBase::InfosLogo> = "TOrdreModifierInfosLogoSurModele";
template <>
inline constexpr const char* OrdreModele<&TypeInfosBase::ParametresSite> = "TOrdreModifierParametresSiteSurModele";
template <> inline constexpr const char* OrdreModele<&TypeInfosBase::InfoPoids> = "TOrdreModifierInfoPoidsSurModele";
template <>
inline constexpr const char* OrdreModele<&TypeInfosBase::InfosGestionEleves> =
    "TOrdreModifierInfosGestionElevesSurModele";
template <>
inline constexpr const char* OrdreModele<&TypeInfosBase::NommageParties> = "TOrdreModifierNommagePartiesSurModele";
template <>
inline constexpr const char* OrdreModele<&TypeInfosBase::PreferencesPrev> = "TOrdreModifierPreferencesPrevSurModele";
template <> inline constexpr const char* OrdreModele<&TypeInfosBase::InterClasse> = "TOrdreModifierInterClasseSurModele";

// A member of a record carried whole: its record, its value type (a number, little-endian,
// or a text of at most Largeur characters kept as a length byte and Largeur bytes) and its
// byte offset.
template <auto Membre, class T, std::size_t Decalage, std::size_t Largeur = 0>
struct TChampModele {
  using Type = T;
  static constexpr auto Bloc = Membre;
  static constexpr std::size_t Position = Decalage;
  static constexpr std::size_t Largeur_ = Largeur;
};

namespace reglages_detail {
template <class T>
T LireLE(const std::uint8_t* p) {
  if constexpr (std::is_same_v<T, bool>) {
    return *p != 0;
  } else if constexpr (std::is_floating_point_v<T>) {
    std::uint64_t bits = LireLE<std::uint64_t>(p);
    T v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
  } else {
    std::make_unsigned_t<T> v = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) v |= static_cast<std::make_unsigned_t<T>>(p[i]) << (8 * i);
    return static_cast<T>(v);
  }
}
template <class T>
void EcrireLE(std::uint8_t* p, T v) {
  if constexpr (std::is_same_v<T, bool>) {
    *p = v ? 1 : 0;
  } else if constexpr (std::is_floating_point_v<T>) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    EcrireLE(p, bits);
  } else {
    const auto u = static_cast<std::make_unsigned_t<T>>(v);
    for (std::size_t i = 0; i < sizeof(T); ++i) p[i] = static_cast<std::uint8_t>(u >> (8 * i));
  }
}
std::string LireTexteCourt(const std::uint8_t* p, std::size_t largeur);
void EcrireTexteCourt(std::uint8_t* p, std::size_t largeur, std::string_view texte);
std::string CouperTexte(std::string_view texte, std::size_t largeur);
}  // namespace reglages_detail

template <class Champ>
[[nodiscard]] typename Champ::Type LireChamp(const TypeInfosBase& infos) {
  const std::uint8_t* p = (infos.*Champ::Bloc).data() + Champ::Position;
  if constexpr (std::is_same_v<typename Champ::Type, std::string>)
    return reglages_detail::LireTexteCourt(p, Champ::Largeur_);
  else
    return reglages_detail::LireLE<typename Champ::Type>(p);
}
template <class Champ>
void EcrireChamp(auto& bloc, const typename Champ::Type& valeur) {
  std::uint8_t* p = bloc.data() + Champ::Position;
  if constexpr (std::is_same_v<typename Champ::Type, std::string>)
    reglages_detail::EcrireTexteCourt(p, Champ::Largeur_, valeur);
  else
    reglages_detail::EcrireLE(p, valeur);
}
// The rule of a member: its record copied, the member set in the copy, the copy sent whole on
// the current base (texts cut first: an unchanged copy sends nothing), written in place
// elsewhere.
template <class Champ>
[[nodiscard]] TResultatReglage SetChamp(TContexteApplication& contexte, TypeInfosBase& infos,
                                        const typename Champ::Type& valeur) {
  return AppliquerReglageModele<Champ::Bloc>(contexte, infos, OrdreModele<Champ::Bloc>,
                                             [&](auto& copie) { EcrireChamp<Champ>(copie, valeur); });
}

// InfoPoids
using ChampPoidsMaximum = TChampModele<&TypeInfosBase::InfoPoids, std::int32_t, 0>;
using ChampLimiteMatin = TChampModele<&TypeInfosBase::InfoPoids, std::int32_t, 4>;
using ChampLimiteJournee = TChampModele<&TypeInfosBase::InfoPoids, std::int32_t, 8>;
using ChampLimiteApresMidi = TChampModele<&TypeInfosBase::InfoPoids, std::int32_t, 12>;
// PreferencesPrev
using ChampModePrev1 = TChampModele<&TypeInfosBase::PreferencesPrev, bool, 0>;
using ChampModePrev2 = TChampModele<&TypeInfosBase::PreferencesPrev, bool, 1>;
using ChampValeurPrev = TChampModele<&TypeInfosBase::PreferencesPrev, double, 8>;
// NommageParties: the two switches, then ten texts of 255 characters
using ChampAvecNomClasse = TChampModele<&TypeInfosBase::NommageParties, bool, 0>;
using ChampAvecCodeMatiere = TChampModele<&TypeInfosBase::NommageParties, bool, 1>;
inline constexpr std::size_t NombreTextesNommageParties = 10;
template <std::size_t K>
using ChampTexteNommage = TChampModele<&TypeInfosBase::NommageParties, std::string, 2 + 256 * K, 255>;
using ChampSuffixePartie = ChampTexteNommage<0>;
// InfosGestionEleves
using ChampGestionEleves = TChampModele<&TypeInfosBase::InfosGestionEleves, bool, 0>;
using ChampGenreFiltreEleves = TChampModele<&TypeInfosBase::InfosGestionEleves, std::uint8_t, 1>;
using ChampRessourceFiltreEleves = TChampModele<&TypeInfosBase::InfosGestionEleves, std::int32_t, 4>;
// ParametresSite: the mode, three breaks (switch, place), three values
using ChampModeChangementSite = TChampModele<&TypeInfosBase::ParametresSite, std::uint8_t, 0>;
template <std::size_t P>
using ChampPauseSiteActive = TChampModele<&TypeInfosBase::ParametresSite, bool, 4 + 8 * P>;
template <std::size_t P>
using ChampPlacePauseSite = TChampModele<&TypeInfosBase::ParametresSite, std::int32_t, 8 + 8 * P>;
using ChampValeurSite0 = TChampModele<&TypeInfosBase::ParametresSite, std::int32_t, 28>;
using ChampMaxChangementsSiteProfesseurs = TChampModele<&TypeInfosBase::ParametresSite, std::int32_t, 32>;
using ChampMaxChangementsSiteClasses = TChampModele<&TypeInfosBase::ParametresSite, std::int32_t, 36>;
// InfosLogo
using ChampAfficherLogo = TChampModele<&TypeInfosBase::InfosLogo, bool, 0>;
using ChampHauteurLogo = TChampModele<&TypeInfosBase::InfosLogo, std::int32_t, 4>;
using ChampLargeurLogo = TChampModele<&TypeInfosBase::InfosLogo, std::int32_t, 8>;
using ChampAfficherTexte = TChampModele<&TypeInfosBase::InfosLogo, bool, 12>;
using ChampGarderProportions = TChampModele<&TypeInfosBase::InfosLogo, bool, 13>;
using ChampTexteADroite = TChampModele<&TypeInfosBase::InfosLogo, bool, 14>;
using ChampAfficherCadre = TChampModele<&TypeInfosBase::InfosLogo, bool, 15>;
inline constexpr std::size_t NombreLignesEntete = 5;
inline constexpr std::size_t NombrePolicesEntete = 2;
template <std::size_t L>
using ChampLigneEntete = TChampModele<&TypeInfosBase::InfosLogo, std::string, 16 + 51 * L, 50>;
template <std::size_t L>
using ChampLigneEnteteActive = TChampModele<&TypeInfosBase::InfosLogo, bool, 271 + L>;
template <std::size_t F>
using ChampPoliceEntete = TChampModele<&TypeInfosBase::InfosLogo, std::string, 276 + 51 * F, 50>;
template <std::size_t L>
using ChampTailleLigneEntete = TChampModele<&TypeInfosBase::InfosLogo, std::uint16_t, 378 + 2 * L>;
template <std::size_t L>
using ChampStyleLigneEntete = TChampModele<&TypeInfosBase::InfosLogo, std::uint16_t, 388 + 2 * L>;
using ChampAlignementTexte = TChampModele<&TypeInfosBase::InfosLogo, std::uint8_t, 420>;

#define BV_SETTER_CHAMP(Nom, Champ)                                                                \
  [[nodiscard]] inline TResultatReglage Nom(TContexteApplication& contexte, TypeInfosBase& infos,  \
                                            const Champ::Type& valeur) {                           \
    return SetChamp<Champ>(contexte, infos, valeur);                                               \
  }
BV_SETTER_CHAMP(SetLimiteMatin, ChampLimiteMatin)
BV_SETTER_CHAMP(SetLimiteJournee, ChampLimiteJournee)
BV_SETTER_CHAMP(SetLimiteApresMidi, ChampLimiteApresMidi)
BV_SETTER_CHAMP(SetModePrev1, ChampModePrev1)
BV_SETTER_CHAMP(SetModePrev2, ChampModePrev2)
BV_SETTER_CHAMP(SetValeurPrev, ChampValeurPrev)
BV_SETTER_CHAMP(SetAvecNomClasse, ChampAvecNomClasse)
BV_SETTER_CHAMP(SetAvecCodeMatiere, ChampAvecCodeMatiere)
BV_SETTER_CHAMP(SetSuffixePartie, ChampSuffixePartie)
BV_SETTER_CHAMP(SetGestionEleves, ChampGestionEleves)
BV_SETTER_CHAMP(SetGenreFiltreEleves, ChampGenreFiltreEleves)
BV_SETTER_CHAMP(SetRessourceFiltreEleves, ChampRessourceFiltreEleves)
BV_SETTER_CHAMP(SetModeChangementSite, ChampModeChangementSite)
BV_SETTER_CHAMP(SetMaxChangementsSiteProfesseurs, ChampMaxChangementsSiteProfesseurs)
BV_SETTER_CHAMP(SetMaxChangementsSiteClasses, ChampMaxChangementsSiteClasses)
BV_SETTER_CHAMP(SetAfficherLogo, ChampAfficherLogo)
BV_SETTER_CHAMP(SetHauteurLogo, ChampHauteurLogo)
BV_SETTER_CHAMP(SetLargeurLogo, ChampLargeurLogo)
BV_SETTER_CHAMP(SetAfficherTexte, ChampAfficherTexte)
BV_SETTER_CHAMP(SetGarderProportions, ChampGarderProportions)
BV_SETTER_CHAMP(SetTexteADroite, ChampTexteADroite)
BV_SETTER_CHAMP(SetAfficherCadre, ChampAfficherCadre)
BV_SETTER_CHAMP(SetAlignementTexte, ChampAlignementTexte)
#undef BV_SETTER_CHAMP

// The members chosen by number (a break 0..2, a header line 0..4, a font 0..1): a number
// outside asserts in a debug build and, in a release build, reads the neutral value and
// writes nothing.
struct TPauseSite {
  bool Active = false;
  std::int32_t Place = 0;
};
[[nodiscard]] TResultatReglage SetPauseSiteActive(TContexteApplication& contexte, TypeInfosBase& infos,
                                                  std::uint32_t pause, bool active);
[[nodiscard]] TResultatReglage SetPlacePauseSite(TContexteApplication& contexte, TypeInfosBase& infos,
                                                 std::uint32_t pause, std::int32_t place);
// Break P + 1, both of its members at once.
[[nodiscard]] TResultatReglage SetPauseSite(TContexteApplication& contexte, TypeInfosBase& infos, std::uint32_t pause,
                                            const TPauseSite& valeur);
[[nodiscard]] TPauseSite PauseSite(const TypeInfosBase& infos, std::uint32_t pause);
[[nodiscard]] TResultatReglage SetLigneEntete(TContexteApplication& contexte, TypeInfosBase& infos,
                                              std::uint32_t ligne, std::string_view texte);
[[nodiscard]] TResultatReglage SetPoliceEntete(TContexteApplication& contexte, TypeInfosBase& infos,
                                               std::uint32_t police, std::string_view texte);
[[nodiscard]] TResultatReglage SetTailleLigneEntete(TContexteApplication& contexte, TypeInfosBase& infos,
                                                    std::uint32_t ligne, std::uint16_t taille);
[[nodiscard]] TResultatReglage SetStyleLigneEntete(TContexteApplication& contexte, TypeInfosBase& infos,
                                                   std::uint32_t ligne, std::uint16_t style);
[[nodiscard]] std::string LigneEntete(const TypeInfosBase& infos, std::uint32_t ligne);
[[nodiscard]] std::string PoliceEntete(const TypeInfosBase& infos, std::uint32_t police);
[[nodiscard]] std::uint16_t TailleLigneEntete(const TypeInfosBase& infos, std::uint32_t ligne);
[[nodiscard]] std::uint16_t StyleLigneEntete(const TypeInfosBase& infos, std::uint32_t ligne);

// The bounds of a multi-calculation option: an element of some base's BornesOptionsMultiCalcul.
// An element of the current base's array goes with the order of its option number; any other
// element is written in place.
using TBornesOption = std::array<std::int32_t, 3>;
[[nodiscard]] TResultatReglage SetBorneDebutOption(TContexteApplication& contexte, TBornesOption& element,
                                                   std::int32_t valeur);
[[nodiscard]] TResultatReglage SetBorneFinOption(TContexteApplication& contexte, TBornesOption& element,
                                                 std::int32_t valeur);
[[nodiscard]] TResultatReglage SetPasOption(TContexteApplication& contexte, TBornesOption& element,
                                            std::int32_t valeur);

// The sending procedures: the order of the current base with a complete record, run at once.
[[nodiscard]] TResultatReglage EnvoyerModele(TContexteApplication& contexte, std::string_view classe,
                                             std::span<const std::uint8_t> bloc);
template <auto Membre>
[[nodiscard]] TResultatReglage Envoyer(TContexteApplication& contexte,
                                       const std::remove_cvref_t<decltype(std::declval<TypeInfosBase>().*Membre)>& bloc) {
  return EnvoyerModele(contexte, OrdreModele<Membre>, std::span<const std::uint8_t>(bloc.data(), bloc.size()));
}
#define BV_ENVOYER(Nom, Membre)                                                                          \
  [[nodiscard]] inline TResultatReglage Nom(TContexteApplication& contexte,                              \
                                            const decltype(TypeInfosBase::Membre)& bloc) {               \
    return Envoyer<&TypeInfosBase::Membre>(contexte, bloc);                                              \
  }
BV_ENVOYER(EnvoyerInterClasse, InterClasse)
BV_ENVOYER(EnvoyerPreferencesPrev, PreferencesPrev)
BV_ENVOYER(EnvoyerNommageParties, NommageParties)
BV_ENVOYER(EnvoyerInfosGestionEleves, InfosGestionEleves)
BV_ENVOYER(EnvoyerInfoPoids, InfoPoids)
BV_ENVOYER(EnvoyerParametresSite, ParametresSite)
BV_ENVOYER(EnvoyerInfosLogo, InfosLogo)
BV_ENVOYER(EnvoyerDemiPension, DemiPension)
#undef BV_ENVOYER
// Option 1 to 9.
[[nodiscard]] TResultatReglage EnvoyerBornesOptionsMultiCalcul(TContexteApplication& contexte, std::int32_t option,
                                                               const TBornesOption& bornes);

// The records' defaults.
void InitialiserPreferencesPrev(decltype(TypeInfosBase::PreferencesPrev)& bloc);
// The texts are the translations of their keys.
void InitialiserNommageParties(decltype(TypeInfosBase::NommageParties)& bloc);
void InitialiserInfosGestionEleves(decltype(TypeInfosBase::InfosGestionEleves)& bloc);
void InitialiserInfoPoids(decltype(TypeInfosBase::InfoPoids)& bloc, std::uint32_t sequencesParJour);
void InitialiserParametresSite(decltype(TypeInfosBase::ParametresSite)& bloc, std::uint32_t pasParJour);
void InitialiserInfosLogo(decltype(TypeInfosBase::InfosLogo)& bloc);
// The fortnights' defaults of the school year: the four colours of frequency 2, Q1
// (index 1) and Q2 (index 2) with the others 0 (0x00BBGGRR), and the frequency switch on.
inline constexpr std::int32_t CouleurQ1ParDefaut = 0x0038BEEA, CouleurQ2ParDefaut = 0x00FFC999;
void CouleursFrequencesParDefaut(TypeInfosBase& infos);
void FrequencesParDefaut(TypeInfosBase& infos);

// ---------------------------------------------------------------------------
// Lifecycle

// The grid a new base is created with.
struct TModeleGrille {
  std::array<bool, 7> JoursOuvres{true, true, true, true, true, true, false};
  std::uint32_t PremierJourSemaine = 2;
  std::uint32_t PasParSequence = 2;
  std::uint32_t SequencesParJour = 10;
  double DureeSequence = 1.0 / 24;  // days
  std::uint32_t NombreJours = 5;
};
// The grid a new base is created with in its stored form (the initial settings record that
// the creation keeps, 40 bytes, little-endian): the seven working flags by position (one
// byte each, 1 worked), then at 8 the first weekday (1 Sunday .. 7 Saturday), at 12 the steps
// per sequence, at 16 the sequences of a day, at 24 the sequence length (days, binary64),
// at 32 the number of working days; the other bytes zero.
inline constexpr std::size_t TailleModeleGrilleStocke = 40;
[[nodiscard]] std::array<std::uint8_t, TailleModeleGrilleStocke> EncoderModeleGrille(const TModeleGrille& modele);
// The grid of a stored record; none when the bytes are not a grid a base can take (see
// ErreurModeleGrille), or not of the record's size.
[[nodiscard]] std::optional<TModeleGrille> DecoderModeleGrille(std::span<const std::uint8_t> bloc);
// Why a grid cannot be taken, as a text key ("FicParametresGrilleAuMoinsJourOuvre" without
// working day, "FicParametresGrillePasInvalide" for steps other than 1, 2, 4 or 6,
// "FicParametresGrilleSequencesInvalides" outside 2 to 24 sequences or more than fit in a
// day, "FicParametresGrilleDureeInvalide" for a length that is not a whole number of
// minutes from 30 to 720, or whose steps are not whole minutes, "FicParametresGrillePremierJourInvalide"
// for a weekday outside 1 to 7); empty when it can. The working-day count must be the number
// of working flags ("FicParametresGrilleAuMoinsJourOuvre" when none is set).
[[nodiscard]] std::string ErreurModeleGrille(const TModeleGrille& modele);
// The grid of a new base's record from the stored grid record of its initial settings, when
// the record holds one that is valid: its grid, its dimensions and its grid tables (the rest of
// the record as it is). False, nothing changed, otherwise.
bool AppliquerModeleGrilleInitial(TypeInfosBase& infos, double aujourdhui);
// The defaults of the record of base n (today from the context's clock). With a model, its
// grid is copied into the record, which is otherwise not cleared; without, the record is
// cleared first and takes the country's grid. A model's grid has its place times from 08:00,
// one step a place, and its half-board record from them (the current base's through its
// orders).
void InitialiserInfosBase(TContexteApplication& contexte, std::int32_t numero, const TModeleGrille* modele = nullptr);
// The same on a record, today given (everything written in place).
void InitialiserInfosBase(TypeInfosBase& infos, double aujourdhui, const TModeleGrille* modele = nullptr);
// The record cleared: every field zero, every table and text empty.
void ReinitialiserInfosBase(TypeInfosBase& infos);
// The kept dimensions of the grid (steps per day, minutes per step) from its settings.
void CalculerDimensionsGrille(TypeInfosBase& infos);
// Exactly NombreJours worked days: the worked days after the first NombreJours are cleared,
// then the first days not worked are set until there are enough. In place.
void AjusterJoursOuvres(TypeInfosBase& infos);
// DebutAnnee: the day, moved back to the weekday PremierJourSemaine; FinAnnee 363 days later.
void InitialiserAnneeScolaireDefaut(TypeInfosBase& infos, double aujourdhui);
void InitialiserAnneeScolaireDefaut(TContexteApplication& contexte, std::int32_t numero);
// DebutAnnee moved back to the weekday PremierJourSemaine, FinAnnee forward to the weekday
// before it; a year of 364 days or more ends 363 days after its start. A date outside the
// years 1900 to 2200 is left as it is.
void AjusterAnneeScolaire(TypeInfosBase& infos);
// The copy of base n's record kept around an operation that may be undone: false when a copy
// is already kept. Restoring: false without a copy; partial, the grid tables and closed days
// come back and the copy stays; otherwise the whole record comes back and the copy goes.
[[nodiscard]] bool SauverInfosBase(TContexteApplication& contexte, std::int32_t numero);
[[nodiscard]] bool RestaurerInfosBase(TContexteApplication& contexte, std::int32_t numero, bool partiel);

// The module: the defaults of a new base's record and the steps around the reading of a
// record.
void InitialiserReglagesBase();
void FinaliserReglagesBase();

}  // namespace brevanor
