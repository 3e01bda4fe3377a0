#pragma once
// Weightings ("PONDERATION", module 69): the coefficient applied to a course's duration when
// a teacher's service is counted, stored as a fraction. Reals compared exactly; the pair
// (numerator, denominator) is unique. The neutral weighting (1/1, or 60/60 when the base's
// country counts in sixtieths) stands for "no weighting" and cannot be changed.
#include <cstdint>
#include <functional>
#include <string>

#include "core/objects/Duree.h"
#include "model/orders/Genres.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;
class TNetGenre;
class TResultatParCode;

struct TypePonderation {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  double Numerateur = 0;
  double Denominateur = 0;
  std::uint8_t DepuisSTSWEB = 0;
  std::uint8_t Reserve[3] = {};
  std::uint32_t ValeurAncienne = 0;  // working: the whole value an older layout kept
  double Valeur = 0;                 // working: Numerateur / Denominateur (0 when it is 0)
};
static_assert(sizeof(TypePonderation) == 40);

inline constexpr std::uint32_t ModulePonderation = 69;
inline constexpr std::uint32_t TailleReseauPonderation = 32;
extern const TGenreTable GenrePonderation;

// What records of kinds not built here say of weightings (subject-MEF relations, forecast
// services, structures and class services), installed per base by those kinds.
struct IUtilisateursPonderation {
  virtual ~IUtilisateursPonderation() = default;
  // The usage bits among those asked (8 subject-MEF relations, 16 forecast services, 32
  // forecast structures, 64 forecast class services).
  virtual std::uint32_t Utilisations(std::uint32_t ponderation, std::uint32_t bits) = 0;
  // Their records that use the weighting take the neutral one (the neutral weighting of their
  // kind for the subject-MEF relations), with the order's mode (1: nothing written); false
  // when refused.
  virtual bool RemplacerParNeutre(std::uint8_t mode, std::uint32_t ponderation, std::uint32_t neutre) = 0;
};
struct TServicesPonderations {
  IUtilisateursPonderation* Utilisateurs = nullptr;  // not owned
};
// The services of a base number (made empty on first use).
TServicesPonderations& ServicesPonderations(TContexteApplication& contexte, std::int32_t numeroBase);

// The accessors, on the weighting table of the base given; those that move the table keep
// its position unless they are said to position it.
class TPonderation {
 public:
  static TNetGenre* Table(TNetBase* base);
  // The base counts weightings in sixtieths.
  static bool EnSoixantiemes(TNetBase* base);
  // The neutral pair of the base.
  static double NumerateurNeutre(TNetBase* base);
  static double DenominateurNeutre(TNetBase* base);
  // numerator / denominator; 0 when the denominator is 0.
  static double Quotient(double numerateur, double denominateur);

  // Number of the neutral weighting, 0 when missing.
  static std::uint32_t NumeroNeutre(TNetBase* base);
  // Position on the neutral weighting / on that pair; true when found.
  static bool ChercherNeutre(TNetBase* base);
  static bool ChercherParValeurs(TNetBase* base, double numerateur, double denominateur);
  // The same, the position kept.
  static bool ExisteValeurs(TNetBase* base, double numerateur, double denominateur);
  // The current weighting's value is exactly 1.
  static bool EstNeutreCourante(TNetBase* base);
  static bool ChercherParIdent(TNetBase* base, std::uint32_t ident);
  static std::uint32_t GetIdent(TNetBase* base, std::uint32_t numero);
  static std::uint32_t NumeroDIdent(TNetBase* base, std::uint32_t ident);
  static bool Existe(TNetBase* base, std::uint32_t numero);
  static bool LireArticle(TNetBase* base, std::uint32_t numero, TypePonderation& article);
  // numerator / denominator (0 when missing).
  static double GetValeur(TNetBase* base, std::uint32_t numero);
  static double GetValeurCourante(TNetBase* base);
  // "n/d" with the sixtieths or when d is not 1, else "n" (default real format); empty when
  // missing.
  static std::string GetNom(TNetBase* base, std::uint32_t numero);
  static std::string GetNomCourant(TNetBase* base);
  static std::string TexteDepuisSTSWEB(bool depuis);
  // False when missing; true when accepting the neutral weighting and N is of value 1; else
  // true when N, or another weighting of the same value, is known to STSWEB. numerateurNul:
  // N's numerator is 0.
  static bool ConnueDeSTSWEB(TNetBase* base, std::uint32_t numero, bool accepterNeutre, bool& numerateurNul);
  // Where the current weighting is used, among the bits asked: 1 it is of value 1, 2 courses,
  // 4 course-resource relations, 8/16/32/64 the records of IUtilisateursPonderation, 256
  // precisions of complex courses. Kept as the base's last usage set.
  static std::uint32_t Utilisations(TNetBase* base, std::uint32_t bits);
  static std::uint32_t DerniereUtilisation(TNetBase* base);
  // Visits the weightings in the order of an index (1 ident, 2 position, 3 pair, 4 value);
  // the first true answer stops.
  static bool PourChaque(TNetBase* base, std::int32_t index,
                         const std::function<bool(std::uint32_t, const TypePonderation&)>& visite);
  // The duration multiplied by N's value; unchanged when N is missing.
  static TDuree PonderationDuree(TNetBase* base, TDuree duree, std::uint32_t numero);
  // Text dump of N (bits 0-6: number, position, ident, numerator, denominator, value, flag).
  static std::string DecrireArticle(TNetBase* base, std::uint32_t numero, std::uint32_t champs = ~0u,
                                    std::string_view suffixe = {}, std::int32_t retrait = 0);
};

// The procedures: each builds one order, runs it, hands an error into resultat; true on
// success (a created weighting becomes current).
bool CreerPonderationsParDefaut(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode = 0);
bool CreerPonderation(TNetBase* base, double numerateur, double denominateur, bool depuisSTSWEB,
                      TResultatParCode** resultat, std::uint8_t mode = 0);
bool SupprimerPonderation(TNetBase* base, std::uint32_t numero, bool forcer, TResultatParCode** resultat,
                          std::uint8_t mode = 0);
bool ModifierNumerateurPonderation(TNetBase* base, std::uint32_t numero, double numerateur,
                                   TResultatParCode** resultat, std::uint8_t mode = 0);
bool ModifierDenominateurPonderation(TNetBase* base, std::uint32_t numero, double denominateur,
                                     TResultatParCode** resultat, std::uint8_t mode = 0);
bool ModifierNumerateurDenominateurPonderation(TNetBase* base, std::uint32_t numero, double numerateur,
                                               double denominateur, TResultatParCode** resultat,
                                               std::uint8_t mode = 0);
bool ModifierDepuisSTSWEBPonderation(TNetBase* base, std::uint32_t numero, bool depuis, TResultatParCode** resultat,
                                     std::uint8_t mode = 0);

// The new number of a source weighting in a merge; false when the merge noted none.
bool TraduirePonderationFusion(TNetParametresFusion* parametres, std::uint32_t& ponderation);

// Registers the kind and its orders.
void InitialiserPonderations();

}  // namespace brevanor
