// The discipline entries of the forecast structures: the kind's declaration (fields, the
// unique (structure, kind, rank), the three checks that delete an entry naming nothing, dump,
// merge by key, orders) and the adjustment of a structure's entries to its numbers.
#include "model/forecast/RelationsDisciplineStructurePRV.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <functional>

#include "core/objects/Duree.h"
#include "core/services/Qo.h"
#include "model/courses/Mef.h"
#include "model/courses/Classes.h"
#include "model/establishment/StructuresPRV.h"
#include "model/forecast/RelationsMatiereMEF.h"
#include "model/forecast/RelationsStructureMatiereMEF.h"
#include "model/forecast/TransactionsPrevision.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Matieres.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using TRds = TypeRelationDisciplineStructurePRV;
using F = FormeOrdre;

enum : std::uint8_t { rdsIdent, rdsStructure, rdsIndice, rdsDiscipline, rdsClasse, rdsGenre, rdsNombreChamps };

constexpr const char* rdsSurModele = "TOrdreCreerRelationDisciplineStructurePRVSurModele";
constexpr const char* rdsSuppression = "TOrdreSupprimerRelationDisciplineStructurePRV";
constexpr const char* rdsModifierDiscipline = "TOrdreModifierDisciplineRelationDisciplineStructurePRV";
constexpr const char* rdsModifierClasse = "TOrdreModifierClasseRelationDisciplineStructurePRV";

constexpr std::array<TChampGenre, rdsNombreChamps> rdsChamps{
    ChampEntier("Ident", offsetof(TRds, Ident), 0),
    ChampReference("StructurePRV", offsetof(TRds, StructurePRV), 4, "STRUCTUREPRV", "Structure prévisionnel inexistante",
                   24, true),
    ChampEntier("IndiceStructure", offsetof(TRds, IndiceStructure), 8),
    ChampReference("Discipline", offsetof(TRds, Discipline), 12, "DISCIPLINE", "Discipline inexistante", 33, true),
    ChampReference("Classe", offsetof(TRds, Classe), 16, "CLASSE", "Classe référencée inexistante", 54, true),
    ChampEntier("GenreStructure", offsetof(TRds, GenreStructure), 20, 1),
};
constexpr std::array<std::uint8_t, 3> rdsCle3{rdsStructure, rdsGenre, rdsIndice};
constexpr std::array<std::uint8_t, 1> rdsCle4{rdsDiscipline};
constexpr std::array rdsIndex{TIndexGenre{3, rdsCle3, true}, TIndexGenre{4, rdsCle4, false}};

// An entry naming a structure, a discipline or a class that is not is deleted.
constexpr std::array rdsVerificateurs{
    TVerificateurGenre{.Champ = rdsStructure, .Message = "NumeroStructure", .ClasseCorrection = rdsSuppression},
    TVerificateurGenre{.Champ = rdsDiscipline, .Message = "NumeroDiscipline", .ClasseCorrection = rdsSuppression},
    TVerificateurGenre{.Champ = rdsClasse, .Message = "NumeroClasse", .ClasseCorrection = rdsSuppression},
};

std::string rdsTexteGenre(std::uint32_t v) { return LibelleGenreStructure(v); }
constexpr std::array rdsDump{
    TElementDump{"StructurePRV = %d;", rdsStructure},
    TElementDump{"IndiceStructure = %d;", rdsIndice},
    TElementDump{.Format = "GenreStructure = %s;", .Champ = rdsGenre, .Texte = &rdsTexteGenre},
    TElementDump{"Discipline = %d;", rdsDiscipline},
    TElementDump{"Classe = %d;", rdsClasse},
};

void rdsInitialiserModele(TOrdreDBReseauModal* ordre, void* modele) {
  TRds e;
  if (ordre != nullptr && ordre->Base() != nullptr) e.Classe = TAccesClasses::NumeroVide(ordre->Base());
  std::memcpy(modele, &e, sizeof e);
}

TResultat* rdsParDefaut(TOrdreDBReseauModal*) { return nullptr; }

// The five parameters over the default record, then the creation on that model in this mode,
// whose result and new entry are this order's.
TResultat* rdsCreer(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  c->SetNumeroCree(0);
  if (o->GetErreurConversion())
    return Creer<TResultatParCode>(ModuleRelationDisciplineStructurePRV, 11, NumeroAucun);
  TRds e;
  rdsInitialiserModele(o, &e);
  e.StructurePRV = o->GetCardinal(0);
  e.IndiceStructure = o->GetCardinal(1);
  e.Discipline = o->GetCardinal(2);
  e.Classe = o->GetCardinal(3);
  e.GenreStructure = static_cast<std::uint8_t>(o->GetCardinal(4));
  std::uint32_t cree = 0;
  TResultat* r = CreerSurModeleDansOrdre(o, GenreRelationDisciplineStructurePRV, rdsSurModele, &e,
                                         ModuleRelationDisciplineStructurePRV, cree);
  c->SetNumeroCree(cree);
  return r;
}

TResultat* rdsModifierReference(TOrdreDBReseauModal* o) {
  return ModifierReferenceGenre(o, ModuleRelationDisciplineStructurePRV, rdsChamps);
}

constexpr TProprieteDeclaree rdsProprietesCreer[] = {
    {"NumeroStructure", "CARDINAL", tkInteger, nullptr, true, -1},
    {"IndiceStructure", "CARDINAL", tkInteger, nullptr, true, -1},
    {"NumeroDiscipline", "CARDINAL", tkInteger, nullptr, true, -1},
    {"NumeroClasse", "CARDINAL", tkInteger, nullptr, true, -1},
    {"_GenreStructure", "CARDINAL", tkInteger, nullptr, true, -1},
};
constexpr const char* rdsGenresCreer[] = {"STRUCTUREPRV", nullptr, "DISCIPLINE", "CLASSE"};

constexpr std::span<const TChampGenre> rdsC{rdsChamps};
constexpr const TGenreTable* rdsG = &GenreRelationDisciplineStructurePRV;
constinit const TClasseOrdreGenre rdsOrdres[] = {
    {"TOrdreCreerRelationsDisciplineStructurePRVParDefaut", rdsG, rdsC, F::ParDefaut, -1, nullptr, nullptr, {},
     &rdsParDefaut},
    {rdsSurModele, rdsG, rdsC, F::CreerSurModele},
    {"TOrdreCreerRelationDisciplineStructurePRV", rdsG, rdsC, F::Creer, -1, nullptr, nullptr, {}, &rdsCreer,
     rdsProprietesCreer, rdsGenresCreer},
    {rdsSuppression, rdsG, rdsC, F::Supprimer},
    {"TOrdreSupprimerTableauDeRelationsDisciplineStructurePRV", rdsG, rdsC, F::SupprimerTableau, -1, nullptr,
     rdsSuppression},
    {rdsModifierDiscipline, rdsG, rdsC, F::ModifierChamp, rdsDiscipline, "NumeroDiscipline", nullptr, {},
     &rdsModifierReference},
    {"TOrdreModifierDisciplineTableauRelationsDisciplineStructurePRV", rdsG, rdsC, F::ModifierChampTableau,
     rdsDiscipline, "NumeroDiscipline", rdsModifierDiscipline},
    {rdsModifierClasse, rdsG, rdsC, F::ModifierChamp, rdsClasse, "NumeroClasse", nullptr, {}, &rdsModifierReference},
    {"TOrdreModifierClasseTableauRelationsDisciplineStructurePRV", rdsG, rdsC, F::ModifierChampTableau, rdsClasse,
     "NumeroClasse", rdsModifierClasse},
};

// ---------------------------------------------------------------------------
// The adjustment

// The discipline of the structure's first subject-MEF relation (lowest number); false when none.
bool rdsDisciplineDeStructure(TNetBase* base, std::uint32_t structure, std::uint32_t& discipline) {
  std::vector<std::uint32_t> relations = RelationsMatiereMEFDeStructurePRV(base, structure);
  if (relations.empty()) return false;
  TypeRelationMatiereMEF r;
  if (!TRelationMatiereMEF::Lire(base, *std::min_element(relations.begin(), relations.end()), r)) return false;
  discipline = r.Discipline;
  return true;
}

// The classes of a level in the order of their names, the empty class left out.
std::vector<std::uint32_t> rdsClassesDuNiveau(TNetBase* base, std::uint32_t niveau) {
  std::vector<std::uint32_t> classes;
  const std::uint32_t vide = TAccesClasses::NumeroVide(base);
  for (std::uint32_t c : NumerosSelonIndex(TAccesClasses::Table(base), 3))
    if (c != vide && TAccesClasses::GetNiveau(base, c) == niveau) classes.push_back(c);
  return classes;
}

struct TAjustement {
  TNetBase* Base;
  std::uint32_t Structure;
  bool AvecDiscipline;
  std::uint32_t Discipline;
  TResultatParCode** Resultat;

  // Entries beyond T deleted; missing ranks up to T created when a discipline is known.
  bool Redimensionner(const std::vector<std::uint32_t>& entrees, std::uint8_t genre, std::uint32_t t) const {
    for (std::size_t i = t; i < entrees.size(); ++i)
      if (!SupprimerRelationDisciplineStructurePRV(Base, entrees[i], Resultat)) return false;
    if (!AvecDiscipline) return true;
    for (std::uint32_t rang = static_cast<std::uint32_t>(entrees.size()) + 1; rang <= t; ++rang)
      if (!Existe(genre, rang) && !CreerRelationDisciplineStructurePRV(Base, Structure, rang, Discipline, genre,
                                                                          TAccesClasses::NumeroVide(Base), Resultat))
        return false;
    return true;
  }
  // Every entry deleted, then T new ones (the i-th class of the list for the i-th, when given).
  bool Reconstruire(const std::vector<std::uint32_t>& entrees, std::uint8_t genre, std::uint32_t t,
                    const std::vector<std::uint32_t>* classes) const {
    for (std::uint32_t e : entrees)
      if (!SupprimerRelationDisciplineStructurePRV(Base, e, Resultat)) return false;
    if (!AvecDiscipline) return true;
    for (std::uint32_t rang = 1; rang <= t; ++rang) {
      const std::uint32_t classe =
          classes != nullptr && rang <= classes->size() ? (*classes)[rang - 1] : TAccesClasses::NumeroVide(Base);
      if (!CreerRelationDisciplineStructurePRV(Base, Structure, rang, Discipline, genre, classe, Resultat)) return false;
    }
    return true;
  }
  bool Existe(std::uint8_t genre, std::uint32_t rang) const {
    TNetGenre* t = TableDuGenre(Base, GenreRelationDisciplineStructurePRV);
    TRds cle;
    cle.StructurePRV = Structure;
    cle.GenreStructure = genre;
    cle.IndiceStructure = rang;
    return t != nullptr && t->ChercherCle(3, &cle) != 0;
  }
};


// ---------------------------------------------------------------------------
// What the forecast gives the structures, installed on every base that declares the entries'
// table: the links and entries of a structure, its relations' headcounts.

bool rdsADesHeures(const TypeRelationMatiereMEF& r, std::uint8_t genre) {
  const double d = genre == 0   ? r.DureeClasseEtablissement
                   : genre == 1 ? r.DureeDedoubleeEtablissement
                   : genre == 2 ? r.DureeReduiteEtablissement
                                : 0.0;
  return TDuree::Superieur(TDuree(d), 0.0);
}

class TPrevisionStructures : public IPrevisionStructuresPRV {
 public:
  bool NiveauCoherent(TNetBase* base, std::uint32_t structure) override {
    TypeStructurePRV s;
    if (!TStructurePRV::Lire(base, structure, s)) return false;
    for (std::uint32_t r : TRelationMatiereMEF::ListeDeLaMatiere(base, s.Matiere)) {
      TypeRelationMatiereMEF rel;
      if (TRelationMatiereMEF::Lire(base, r, rel) && TMEF::GetNiveau(base, rel.MEF) == s.Niveau) return true;
    }
    return false;
  }
  bool RelationsDisciplineCoherentes(TNetBase* base, std::uint32_t structure) override {
    TypeStructurePRV s;
    if (!TStructurePRV::Lire(base, structure, s)) return false;
    std::int32_t classes = 0, groupes = 0;
    for (std::uint32_t e : RelationsDisciplineDeStructurePRV(base, structure)) {
      TRds d;
      if (LireRelationDisciplineStructurePRV(base, e, d)) ++(d.GenreStructure == 0 ? classes : groupes);
    }
    return classes == s.NombreClasses && groupes == s.NombreGroupes;
  }
  void ReparerRelationsDiscipline(TNetBase* base, std::uint32_t structure) override {
    TNetGenre* t = TStructurePRV::Table(base);
    if (t != nullptr && t->AllerA(structure)) (void)AjusterRelationsDisciplineStructurePRV(base);
  }
  bool ALienMatiereMEF(TNetBase* base, std::uint32_t structure) override {
    return !LiensStructureMatiereMEFDeStructurePRV(base, structure).empty();
  }
  void CreerLiensMatiereMEF(TNetBase* base, std::uint32_t structure) override {
    TNetGenre* t = TStructurePRV::Table(base);
    if (t != nullptr && t->AllerA(structure)) (void)RattacherStructurePRVAuxRelationsMatiereMEF(base);
  }
  std::uint32_t EffectifCalcule(TNetBase* base, std::uint32_t structure) override {
    TypeStructurePRV s;
    std::uint32_t total = 0;
    if (!TStructurePRV::Lire(base, structure, s)) return 0;
    for (const TypeRelationMatiereMEF& r : Relations(base, structure))
      if (rdsADesHeures(r, s.GenreDuree)) total += r.Effectif;
    return total;
  }
  std::uint32_t EffectifParClasseMinimum(TNetBase* base, std::uint32_t structure) override {
    std::uint32_t minimum = 0xFFFFFFFFu;
    for (const TypeRelationMatiereMEF& r : Relations(base, structure)) {
      TypeMEF m;
      if (TMEF::LireArticle(base, r.MEF, m)) minimum = std::min(minimum, m.EffectifParClasse);
    }
    return minimum;
  }
  std::uint32_t EffectifParGroupeMinimum(TNetBase* base, std::uint32_t structure) override {
    std::uint32_t minimum = 0xFFFFFFFFu;
    for (const TypeRelationMatiereMEF& r : Relations(base, structure)) minimum = std::min(minimum, r.EffectifParGroupe);
    return minimum;
  }
  TResultat* ReaffecterDiscipline(TNetBase* base, std::uint32_t structure, std::uint32_t /*ancienne*/,
                                  std::uint8_t mode) override {
    TypeStructurePRV s;
    TypeMatiere m;
    if (!TStructurePRV::Lire(base, structure, s) || !TMatiere::Lire(base, s.Matiere, m))
      return Creer<TResultatParCode>(ModuleStructurePRV, 3, structure);
    TResultatParCode* r = nullptr;
    (void)ExecuterSurArticleGenre(GenreStructurePRV, base, "TOrdreModifierDisciplineStructurePRV", structure, &r, mode,
                                  [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, m.Discipline); });
    return r;
  }
  bool CleDeRelationMatiereMEFCourante(TNetBase* base, std::uint8_t genreDuree, TypeStructurePRV& cle) override {
    return CleStructurePRVDeRelationMatiereMEF(base, NumeroCourantGenre(GenreRelationMatiereMEF, base), genreDuree,
                                               cle);
  }

 private:
  static std::vector<TypeRelationMatiereMEF> Relations(TNetBase* base, std::uint32_t structure) {
    std::vector<TypeRelationMatiereMEF> relations;
    for (std::uint32_t n : RelationsMatiereMEFDeStructurePRV(base, structure)) {
      TypeRelationMatiereMEF r;
      if (TRelationMatiereMEF::Lire(base, n, r)) relations.push_back(r);
    }
    return relations;
  }
};

void rdsApresDeclaration(TNetGenre* table) {
  static TPrevisionStructures prevision;
  TNetBase* base = table != nullptr ? table->GetBase() : nullptr;
  if (base != nullptr && base->Contexte() != nullptr)
    InstallerPrevisionStructuresPRV(*base->Contexte(), base->GetNumero(), &prevision);
}

}  // namespace

constinit const TGenreTable GenreRelationDisciplineStructurePRV{
    .Nom = "RELATIONDISCIPLINESTRUCTUREPRV",
    .ClasseTable = "TNetRelationDisciplineStructurePRV",
    .Module = ModuleRelationDisciplineStructurePRV,
    .TailleMemoire = sizeof(TRds),
    .TailleReseau = TailleReseauRelationDisciplineStructurePRV,
    .Champs = rdsChamps,
    .Index = rdsIndex,
    .Verificateurs = rdsVerificateurs,
    .Feminin = true,
    .Dump = rdsDump,
    .Fusion = FusionGenre::ParCle,
    .Ordres = rdsOrdres,
    .InitialiserModele = &rdsInitialiserModele,
    .ApresDeclaration = &rdsApresDeclaration,
    .TexteSuppression = "Suppression de la RelationDisciplineStructurePRV",
    .TexteSuppressionImpossible = "Suppression impossible pour la RelationDisciplineStructurePRV",
};

void InitialiserRelationsDisciplineStructurePRV() { (void)EnregistrerGenre(GenreRelationDisciplineStructurePRV); }

std::string LibelleGenreStructure(std::uint32_t genre) {
  return genre == 0 ? "Classe" : genre == 1 ? "Groupe" : "?";
}

std::vector<std::uint32_t> RelationsDisciplineDeStructurePRV(TNetBase* base, std::uint32_t structure) {
  return ArticlesReferencantSelonIndex(TableDuGenre(base, GenreRelationDisciplineStructurePRV), 3, "StructurePRV",
                                       structure);
}

bool LireRelationDisciplineStructurePRV(TNetBase* base, std::uint32_t entree, TypeRelationDisciplineStructurePRV& e) {
  e = TRds{};
  TNetGenre* t = TableDuGenre(base, GenreRelationDisciplineStructurePRV);
  return t != nullptr && t->Curseur() != nullptr && entree != 0 && t->Existe(entree) &&
         TypeQo::LireArticle(t->Curseur(), entree, &e);
}

bool CreerRelationDisciplineStructurePRV(TNetBase* base, std::uint32_t structure, std::uint32_t indice,
                                         std::uint32_t discipline, std::uint8_t genre, std::uint32_t classe,
                                         TResultatParCode** resultat, std::uint8_t mode) {
  if (resultat != nullptr) *resultat = nullptr;
  TNetGenre* t = TableDuGenre(base, GenreRelationDisciplineStructurePRV);
  TOrdreDBReseauModal* o =
      t != nullptr ? CreerOrdreGenre(GenreRelationDisciplineStructurePRV, "TOrdreCreerRelationDisciplineStructurePRV", t, mode)
                   : nullptr;
  if (o == nullptr) return false;
  o->SetCardinal(0, structure);
  o->SetCardinal(1, indice);
  o->SetCardinal(2, discipline);
  o->SetCardinal(3, classe);
  o->SetCardinal(4, genre);
  return ExecuterCreationGenre(o, resultat);
}

bool SupprimerRelationDisciplineStructurePRV(TNetBase* base, std::uint32_t entree, TResultatParCode** resultat,
                                             std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreRelationDisciplineStructurePRV, base, rdsSuppression, entree, resultat, mode,
                                 [](TOrdreDBReseauModal* o) { o->SetBooleen(0, false); });
}

bool ModifierClasseRelationDisciplineStructurePRV(TNetBase* base, std::uint32_t entree, std::uint32_t classe,
                                                  TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreRelationDisciplineStructurePRV, base, rdsModifierClasse, entree, resultat, mode,
                                 [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, classe); });
}

bool AjusterRelationsDisciplineStructurePRV(TNetBase* base, bool* classesPerdues, TResultatParCode** resultat) {
  if (classesPerdues != nullptr) *classesPerdues = false;
  const std::uint32_t structure = NumeroCourantGenre(GenreStructurePRV, base);
  TPositionGardee matieres(TMatiere::Table(base));
  TPositionGardee entrees(TableDuGenre(base, GenreRelationDisciplineStructurePRV));
  TPositionGardee liens(TableDuGenre(base, GenreRelationStructureMatiereMEF));
  TPositionGardee relations(TRelationMatiereMEF::Table(base));
  bool perdues = false;
  const bool fait = EtapesPrevisionEnUnTout(base, resultat, [&](TResultatParCode** r) {
    TypeStructurePRV s;
    if (!TStructurePRV::Lire(base, structure, s)) {
      *r = Creer<TResultatParCode>(ModuleRelationDisciplineStructurePRV, 24, structure);
      return false;
    }
    TAjustement a{base, structure, false, 0, r};
    a.AvecDiscipline = rdsDisciplineDeStructure(base, structure, a.Discipline);
    const std::vector<std::uint32_t> classes = rdsClassesDuNiveau(base, s.Niveau);
    const auto ncl = static_cast<std::uint32_t>(classes.size());
    const auto nc = static_cast<std::uint32_t>(std::max(s.NombreClasses, 0));
    const auto ng = static_cast<std::uint32_t>(std::max(s.NombreGroupes, 0));
    for (std::uint8_t genre : {std::uint8_t{0}, std::uint8_t{1}}) {
      std::vector<std::uint32_t> liste;
      bool uneDiscipline = true;
      std::uint32_t reference = 0;
      for (std::uint32_t e : RelationsDisciplineDeStructurePRV(base, structure)) {
        TRds d;
        if (!LireRelationDisciplineStructurePRV(base, e, d) || d.GenreStructure != genre) continue;
        liste.push_back(e);
        if (d.Discipline == 0) continue;
        if (reference == 0)
          reference = d.Discipline;
        else if (d.Discipline != reference)
          uneDiscipline = false;
      }
      const auto nombre = static_cast<std::uint32_t>(liste.size());
      if (genre == 1) {
        if (!a.Redimensionner(liste, genre, ng)) return false;
      } else if (uneDiscipline && nc != ncl) {
        if (nombre == ncl) {
          if (!a.Reconstruire(liste, genre, nc, nullptr)) return false;
          perdues = true;
        } else if (!a.Redimensionner(liste, genre, nc)) {
          return false;
        }
      } else if (uneDiscipline) {
        if (!(nombre == ncl && classesPerdues != nullptr) && !a.Reconstruire(liste, genre, ncl, &classes)) return false;
      } else if (nc == ncl) {
        if (!a.Redimensionner(liste, genre, nc)) return false;
      } else {
        for (std::uint32_t e : liste)
          if (!ModifierClasseRelationDisciplineStructurePRV(base, e, TAccesClasses::NumeroVide(base), r)) return false;
        if (!a.Redimensionner(liste, genre, nc)) return false;
        perdues = true;
      }
    }
    return true;
  });
  if (classesPerdues != nullptr) *classesPerdues = fait && perdues;
  return fait;
}

bool ModifierNombreClassesEtRelationsDiscipline(TNetBase* base, std::uint32_t nombre, bool* classesPerdues,
                                                TResultatParCode** resultat) {
  return EtapesPrevisionEnUnTout(base, resultat, [&](TResultatParCode** r) {
    return ModifierStructurePRVCourante(base, "TOrdreModifierNombreClassesStructurePRV", nombre, r) &&
           AjusterRelationsDisciplineStructurePRV(base, classesPerdues, r);
  });
}

bool ModifierNombreGroupesEtRelationsDiscipline(TNetBase* base, std::uint32_t nombre, TResultatParCode** resultat) {
  return EtapesPrevisionEnUnTout(base, resultat, [&](TResultatParCode** r) {
    return ModifierStructurePRVCourante(base, "TOrdreModifierNombreGroupesStructurePRV", nombre, r) &&
           AjusterRelationsDisciplineStructurePRV(base, nullptr, r);
  });
}

}  // namespace brevanor
