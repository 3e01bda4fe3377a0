#pragma once
// The forecast classes ("CLASSEPREV", module 14, 28 bytes): the classes of the coming year, a
// name of 16 characters unique whatever the case and a level. The class of the empty name is
// the default class: it comes with the base, cannot be renamed (8) and goes only when its
// deletion is forced (38). A class's headcount is the sum of its class-MEF links' headcounts.
// Deleting a class deletes its class-MEF links, then its father services (with their
// children); a level change ungroups the structures of every service of the class.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TResultatParCode;

inline constexpr std::uint32_t ModuleClassePrev = 14;
inline constexpr std::uint32_t LongueurNomClassePrev = 16;

struct TypeClassePrev {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<LongueurNomClassePrev> Nom;
  std::uint32_t Niveau = 0;
};

extern const TGenreTable GenreClassePrev;
void InitialiserClassesPrev();

class TClassePrev {
 public:
  static TNetGenre* Table(TNetBase* base);
  // A cleared record of the empty name and no level.
  static TypeClassePrev Initialiser();
  static bool Existe(TNetBase* base, std::uint32_t classe);
  static std::uint32_t Nombre(TNetBase* base);
  static std::uint32_t GetIdent(TNetBase* base, std::uint32_t classe);  // 0 when missing
  static std::uint32_t NumeroDIdent(TNetBase* base, std::uint32_t ident);
  // The current class is the default one (empty name).
  static bool EstParDefautCourante(TNetBase* base);
  // Makes the class of that name (cut to 16, case ignored) current; false when none.
  static bool ChercherParNom(TNetBase* base, std::string_view nom);
  static std::uint32_t Niveau(TNetBase* base, std::uint32_t classe);  // 0 when missing
  static std::string Nom(TNetBase* base, std::uint32_t classe);      // empty when missing
  // The sum of the headcounts of the class's class-MEF links.
  static std::int32_t Effectif(TNetBase* base, std::uint32_t classe);
  static std::string TexteEffectif(TNetBase* base, std::uint32_t classe);  // empty when missing
  // The codes of the class's MEF in the MEF code order, joined by ", "; empty when missing.
  static std::string ListeMEF(TNetBase* base, std::uint32_t classe);
  static std::string LibelleNiveau(TNetBase* base, std::uint32_t classe);  // empty when missing
  // The classes along an index until the visitor answers true (true when it did); those of
  // a level in record order.
  static bool PourChaque(TNetBase* base, std::int32_t index, const std::function<bool(std::uint32_t)>& visiteur);
  static bool PourChaqueDuNiveau(TNetBase* base, std::uint32_t niveau,
                                 const std::function<bool(std::uint32_t)>& visiteur);
  static std::vector<std::uint32_t> ListeDuNiveau(TNetBase* base, std::uint32_t niveau);
  // The services of the class (fathers, or every one with their children), in record order.
  static std::vector<std::uint32_t> Services(TNetBase* base, std::uint32_t classe, bool avecFils);
  static std::string DecrireArticle(TNetBase* base, std::uint32_t classe, std::uint64_t champs = ~0ull,
                                    std::string_view suffixe = {}, std::int32_t retrait = 0,
                                    std::int32_t profondeur = 0, bool parIdent = false);
};

// The procedures of the windows: the order built and run, its error in the result place (nil:
// none); true on success. A creation makes the new class current; the procedures on a class
// number keep the table's position and answer (14, 3, N) for a missing class.
bool CreerClassesPrevParDefaut(TNetBase* base, TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool CreerClassePrevSurModele(TNetBase* base, const TypeClassePrev& modele, TResultatParCode** resultat = nullptr,
                              std::uint8_t mode = 0);
bool CreerClassePrev(TNetBase* base, std::string_view nom, TResultatParCode** resultat = nullptr,
                     std::uint8_t mode = 0);
bool SupprimerClassePrev(TNetBase* base, std::uint32_t classe, bool forcer, TResultatParCode** resultat = nullptr,
                         std::uint8_t mode = 0);
bool ModifierNomClassePrev(TNetBase* base, std::uint32_t classe, std::string_view nom,
                           TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierNiveauClassePrev(TNetBase* base, std::uint32_t classe, std::uint32_t niveau,
                              TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);

}  // namespace brevanor
