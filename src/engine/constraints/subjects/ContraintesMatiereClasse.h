#pragma once
// Subject constraints of classes ("CONTRAINTEMATIERECLASSE", module 17): how two subjects of a
// class stand to each other (kind 0 not the same half-day, 1 not the same day, 2 not the same
// day nor two neighbouring days, 3 subject 2 never straight after subject 1, 4 at most
// MaxHeures of the two per half-day, 5 per day, 6 none). Records of class 0 are the base's
// catalogue, copied to a new class. But for kind 3 and a subject paired with itself, a
// constraint is stored twice, (S1, S2) and its twin (S2, S1), with the same kind and maximum.
// Index 3 (class, subject 1, subject 2, kind) is unique; 4 (subject 1, subject 2, class);
// 5 (class, subject 2, kind). The class and subject references cascade.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/orders/Genres.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;
class TNetGenre;
class TResultat;
class TResultatParCode;

inline constexpr std::uint32_t ModuleContrainteMatiereClasse = 17;
inline constexpr std::uint32_t TailleReseauContrainteMatiereClasse = 24;
inline constexpr std::uint8_t IncompatibiliteAucune = 6;
inline constexpr std::uint8_t IncompatibiliteSuccession = 3;

struct TypeContrainteMatiereClasse {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t NumeroClasse = 0;  // 0: a record of the catalogue
  std::uint32_t NumeroMatiere1 = 0;
  std::uint32_t NumeroMatiere2 = 0;
  std::uint8_t Incompatibilite = IncompatibiliteAucune;
  std::uint32_t MaxHeures = 0;  // grid steps; 0: none
};
static_assert(sizeof(TypeContrainteMatiereClasse) == 28);

extern const TGenreTable GenreContrainteMatiereClasse;
// Registers the kind (module start).
void InitialiserContraintesMatiereClasse();

// The violations of the classes that break a subject constraint (the violations' kind, when
// it comes, installs it per base): deleted with the constraint, outside check-only mode.
struct IViolationsContraintesMatiere {
  virtual ~IViolationsContraintesMatiere() = default;
  [[nodiscard]] virtual TResultat* SupprimerViolationsDeClasses(std::uint32_t contrainte, std::uint8_t mode) = 0;
};
IViolationsContraintesMatiere* ViolationsContraintesMatiere(TContexteApplication& contexte, std::int32_t numeroBase);
void InstallerViolationsContraintesMatiere(TContexteApplication& contexte, std::int32_t numeroBase,
                                           IViolationsContraintesMatiere* service);

using TVisiteContrainteMatiere = std::function<bool(std::uint32_t contrainte)>;

// Accessors of a base's constraint table. Walks visit a snapshot of the records (the visitor
// may delete the one visited and others; a deleted one is not visited), the record current
// during each visit, the table's position given back; a visitor answering true stops the walk.
class TContrainteMatiereClasse {
 public:
  static TNetGenre* Table(TNetBase* base);
  // A blank record: kind 6 (none), the rest zero.
  static TypeContrainteMatiereClasse Initialiser();
  static bool EstParDefaut(TNetBase*, std::uint32_t) { return false; }
  static constexpr std::uint32_t NumeroParDefaut() { return 0; }
  static bool Lire(TNetBase* base, std::uint32_t contrainte, TypeContrainteMatiereClasse& article);
  static bool ChercherParIdent(TNetBase* base, std::uint32_t ident);
  static std::uint32_t GetIdent(TNetBase* base, std::uint32_t contrainte);
  static std::uint32_t NumeroDIdent(TNetBase* base, std::uint32_t ident);
  static std::uint32_t GetClasse(TNetBase* base, std::uint32_t contrainte);
  static std::uint32_t GetMaxHeures(TNetBase* base, std::uint32_t contrainte);
  static bool Existe(TNetBase* base, std::uint32_t contrainte);
  static std::uint32_t Taille(std::uint32_t nombre) { return nombre * sizeof(TypeContrainteMatiereClasse); }
  static std::uint32_t Nombre(TNetBase* base);
  // The record of that key (0 when none); the search leaves it current when found.
  static std::uint32_t Numero(TNetBase* base, std::uint32_t classe, std::uint32_t matiere1, std::uint32_t matiere2,
                              std::uint8_t incompatibilite);
  static bool Chercher(TNetBase* base, std::uint32_t classe, std::uint32_t matiere1, std::uint32_t matiere2,
                       std::uint8_t incompatibilite);
  // A record of the class and that ordered pair exists, whatever its kind.
  static bool ExisteCouple(TNetBase* base, std::uint32_t classe, std::uint32_t matiere1, std::uint32_t matiere2);
  // The twin of the current record made current; false (position unchanged) when it has none:
  // a succession, a subject paired with itself, or a twin missing.
  static bool PositionnerSurSymetrique(TNetBase* base);
  // The catalogue has no record of that ordered pair.
  static bool SansContrainteGenerique(TNetBase* base, std::uint32_t matiere1, std::uint32_t matiere2);
  // Whether a new record of kind nouvelle removes an existing one of kind existante.
  static bool IncompatibiliteIncoherente(std::uint8_t nouvelle, std::uint8_t existante);
  // The classes among those given that hold the record's key (a succession in both orders).
  static std::uint32_t NombreClassesAvecContrainte(TNetBase* base, const std::vector<std::uint32_t>& classes,
                                                   const TypeContrainteMatiereClasse& article);
  static bool PourChaque(TNetBase* base, std::int32_t index, const TVisiteContrainteMatiere& visite);
  static bool PourChaqueDeClasse(TNetBase* base, std::uint32_t classe, const TVisiteContrainteMatiere& visite);
  static bool PourChaqueGenerique(TNetBase* base, const TVisiteContrainteMatiere& visite);
  static bool PourChaqueDeClasseCourante(TNetBase* base, const TVisiteContrainteMatiere& visite);
  // Every class's records of the ordered pair, the catalogue's first (index 4 order).
  static bool PourChaqueDuCouple(TNetBase* base, std::uint32_t matiere1, std::uint32_t matiere2,
                                 const TVisiteContrainteMatiere& visite);
  // The records naming the subject as subject 1 or 2; always false.
  static bool PourChaqueDeMatiere(TNetBase* base, std::uint32_t matiere, const TVisiteContrainteMatiere& visite);
  static bool PourChaqueDeMatiereCourante(TNetBase* base, const TVisiteContrainteMatiere& visite);
  static std::vector<std::uint32_t> ContraintesDeClasse(TNetBase* base, std::uint32_t classe);
  // Each record of the class in the order of ContraintesDeClasse, read in passing, until the
  // visit answers true (true then); allocates nothing.
  static bool PourChaqueArticleDeClasse(
      TNetBase* base, std::uint32_t classe,
      const std::function<bool(std::uint32_t contrainte, const TypeContrainteMatiereClasse& article)>& visite);
  static std::vector<std::uint32_t> ContraintesDeMatiere(TNetBase* base, std::uint32_t matiere);
  // The translated text of a kind, of the current record's kind.
  static std::string TexteIncompatibilite(std::uint8_t incompatibilite);
  static std::string TexteIncompatibiliteCourante(TNetBase* base);
  // "-" for no maximum, else the duration of the steps; an empty text for a missing record.
  static std::string TexteMaxHeuresCourant(TNetBase* base);
  static std::string TexteMaxHeures(TNetBase* base, std::uint32_t contrainte);
  // The text dump (items 0 number, 1 position, 2 ident, 3 class, 4 subject 1, 5 subject 2,
  // 6 kind, 7 maximum); with sousChamps, the class and subjects chosen dumped below.
  static std::string Decrire(TNetBase* base, std::uint32_t contrainte, std::uint32_t champs,
                             std::string_view suffixe = {}, std::int32_t retrait = 0, std::uint32_t sousChamps = 0,
                             bool avecIdents = false);

  // Procedures: the order built and run (module 17), true on success, an error handed out
  // in resultat. A creation makes the new record current; Supprimer and ModifierMaxHeures act
  // on the current record, their Numero forms on the record given (3 when it is missing).
  static bool CreerSurModele(TNetBase* base, const TypeContrainteMatiereClasse& modele,
                             TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool Creer(TNetBase* base, std::uint32_t classe, std::uint32_t matiere1, std::uint32_t matiere2,
                    std::uint8_t incompatibilite, std::uint32_t maxHeures, bool supprimerIncoherence,
                    bool uniquementSiPossible, TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool Supprimer(TNetBase* base, bool forcer, TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool SupprimerNumero(TNetBase* base, std::uint32_t contrainte, bool forcer,
                              TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool SupprimerTableau(TNetBase* base, const std::vector<std::uint32_t>& contraintes, bool supprimerSymetrique,
                               TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool ModifierMaxHeures(TNetBase* base, std::uint32_t maxHeures, TResultatParCode** resultat = nullptr,
                                std::uint8_t mode = 0);
  static bool ModifierMaxHeuresNumero(TNetBase* base, std::uint32_t contrainte, std::uint32_t maxHeures,
                                      TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  // Every record of the ordered pair, catalogue and classes, with their twins (mode 0).
  static void SupprimerContraintesDuCouple(TNetBase* base, std::uint32_t matiere1, std::uint32_t matiere2);
  static bool InitialiserContrainteMatiere(TNetBase* base, std::uint32_t matiere1, std::uint32_t matiere2,
                                           std::uint8_t incompatibilite, TResultatParCode** resultat = nullptr,
                                           std::uint8_t mode = 0);
  static bool Reinitialiser(TNetBase* base, TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool InitialiserDeLaClasse(TNetBase* base, std::uint32_t classe, TResultatParCode** resultat = nullptr,
                                    std::uint8_t mode = 0);
};

}  // namespace brevanor
