// The alignment headcount and the structure disciplines, without a widget.
#include "forecast/windows/models/DialoguesStructurePrev.h"

#include <algorithm>

#include "core/objects/Format.h"
#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/establishment/StructuresPRV.h"
#include "model/forecast/ClassesPrev.h"
#include "model/forecast/RelationsDisciplineStructurePRV.h"
#include "model/forecast/RelationsStructureServiceClassePrev.h"
#include "model/forecast/ServicesClassePrev.h"
#include "model/forecast/StructuresClassePrev.h"
#include "model/forecast/TransactionsPrevision.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Matieres.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

// Wraps the output parameter so that a translated format can be used directly inside an
// expression.
std::string dspFormat(std::string_view cle, std::initializer_list<TArgFormat> arguments) {
  std::string t;
  TraduireFormat(cle, arguments, t);
  return t;
}

// A comparison key only, never shown: "3a" and "3A" give the same key.
std::u32string dspCle(std::string_view texte) { return platform::Minuscules(platform::VersUtf32(texte)); }

}  // namespace

TEffectifAlignement::TEffectifAlignement(TNetBase* base, std::uint32_t structure) : Base(base), Structure(structure) {
  TypeStructureClassePrev s;
  // A headcount of -1 on the structure means that the headcounts are kept per class. A structure
  // that cannot be read is treated the same way.
  ParClasse = !LireStructureClassePrev(base, structure, s) || s.Effectif == -1;
  // Filled even when the headcounts are per class, so the global value is there if ParClasse is
  // switched off before Appliquer.
  EffectifGlobal = EffectifStructureClassePrev(base, structure);
  for (const std::uint32_t service : ServicesDeStructureClassePrev(base, structure)) {
    TypeServiceClassePrev sc;
    // A service that cannot be read gets no line, so it is missing from the total and Appliquer
    // does not write it.
    if (!TServicesClassePrev::Lire(base, service, sc)) continue;
    TLigneEffectifAlignement l;
    l.Service = service;
    l.NomClasse = TClassePrev::Nom(base, sc.ClassePrev);
    l.Libelle = dspFormat("FicEffectifStructureClassePrevClasse", {TArgFormat(l.NomClasse)});
    l.Effectif = sc.Effectif;
    Lignes.push_back(std::move(l));
  }
  // Stable, so lines whose labels differ only by case keep the order of the services.
  std::stable_sort(Lignes.begin(), Lignes.end(), [](const TLigneEffectifAlignement& a, const TLigneEffectifAlignement& b) {
    return dspCle(a.Libelle) < dspCle(b.Libelle);
  });
}

// The subject comes from one service of the alignment and the discipline from the structure
// itself. Failed reads are ignored, and the title is then made from the default values.
std::string TEffectifAlignement::Titre() const {
  TypeStructureClassePrev s;
  (void)LireStructureClassePrev(Base, Structure, s);
  TypeServiceClassePrev premier;
  (void)TServicesClassePrev::Lire(Base, ServiceSansFilsDeStructureClassePrev(Base, Structure), premier);
  return dspFormat("FicEffectifStructureClassePrevTitre",
                   {TArgFormat(TMatiere::LibelleDe(Base, premier.Matiere)), TArgFormat(TDiscipline::GetNom(Base, s.Discipline))});
}

// Adds the headcounts as they stand in Lignes, so a line edited before Appliquer already counts.
std::int32_t TEffectifAlignement::Total() const {
  std::int32_t t = 0;
  for (const TLigneEffectifAlignement& l : Lignes) t += l.Effectif;
  return t;
}

std::string TEffectifAlignement::TexteTotal() const {
  return dspFormat("FicEffectifStructureClassePrevTotal", {TArgFormat(Total())});
}

std::string TEffectifAlignement::TexteGlobal() const {
  // The names follow the sorted lines and are joined by a comma without a blank, as in "3A,3B".
  std::string noms;
  for (const TLigneEffectifAlignement& l : Lignes) noms += (noms.empty() ? "" : ",") + l.NomClasse;
  return dspFormat("FicEffectifStructureClassePrevEffectifAlignement", {TArgFormat(noms)});
}

// Writes one of two forms, chosen by ParClasse. Global: the structure receives EffectifGlobal and
// the services are not touched. Per class: the structure receives the -1 marker that the
// constructor tests, then each service its own headcount.
bool TEffectifAlignement::Appliquer(TResultatParCode** resultat) {
  auto structure = [&](std::int32_t valeur, TResultatParCode** r) {
    return ExecuterSurArticleGenre(GenreStructureClassePrev, Base, "TOrdreModifierEffectifStructureClassePrev", Structure, r,
                                   0, [valeur](TOrdreDBReseauModal* o) {
                                     // The order carries an unsigned number, so -1 travels as
                                     // 4294967295, which has the same 32 bits.
                                     DefinirNombreOrdre(o, 0, static_cast<std::uint32_t>(valeur));
                                   });
  };
  // All the steps form one unit, so that the marker is not kept without the headcounts that go
  // with it.
  return EtapesPrevisionEnUnTout(Base, resultat, [&](TResultatParCode** r) {
    if (!ParClasse) return structure(EffectifGlobal, r);
    if (!structure(-1, r)) return false;
    // The first refusal ends the loop and fails the whole unit, with its result left in r.
    for (const TLigneEffectifAlignement& l : Lignes)
      if (!ModifierEffectifServiceClassePrev(Base, l.Service, l.Effectif, r)) return false;
    return true;
  });
}

TDisciplinesStructure::TDisciplinesStructure(TNetBase* base, std::uint32_t structure, std::uint8_t genre, bool consultation)
    : Base(base), Structure(structure), GenreEntrees(genre), Consultation(consultation) {
  Remplir();
}

// Keeps only the entries of the chosen kind, 1 for groups and 0 for classes. Called again after
// each attempted edit, so a line index from before may no longer designate the same entry.
void TDisciplinesStructure::Remplir() {
  Table.clear();
  for (const std::uint32_t e : RelationsDisciplineDeStructurePRV(Base, Structure)) {
    TypeRelationDisciplineStructurePRV r;
    if (!LireRelationDisciplineStructurePRV(Base, e, r) || r.GenreStructure != GenreEntrees) continue;
    // Braced without names: the values must stay in the order in which the line structure declares
    // its members.
    Table.push_back({e, r.IndiceStructure, r.Classe, r.Discipline});
  }
}

const char* TDisciplinesStructure::TitreBouton() const {
  return GenreEntrees == 1 ? "FicDisciplinesStructurePRVModifierPourGroupes" : "FicDisciplinesStructurePRVModifierPourClasses";
}

std::string TDisciplinesStructure::TexteLigne(const TLigneDisciplineStructure& l) const {
  // A class name is shown only for an entry by class whose class is set and still exists; 0 and
  // the empty number both mean none. Otherwise the line is the wording followed by the index.
  if (GenreEntrees == 0 && l.Classe != 0 && l.Classe != TAccesClasses::NumeroVide(Base) && TAccesClasses::Existe(Base, l.Classe))
    return TAccesClasses::GetNom(Base, l.Classe);
  return TraduireOuCle(GenreEntrees == 1 ? "FicDisciplinesStructurePRVGroupe" : "FicDisciplinesStructurePRVClasse") +
         std::to_string(l.Indice);
}

std::string TDisciplinesStructure::TexteDiscipline(const TLigneDisciplineStructure& l) const {
  // An empty or vanished discipline gives an empty text rather than a placeholder name.
  return l.Discipline != TDiscipline::NumeroVide(Base) && TDiscipline::Existe(Base, l.Discipline)
             ? TDiscipline::GetNomEtLibelle(Base, l.Discipline, " ")
             : std::string();
}

// The classes of the structure's level, less those already taken by one of its entries. With
// classes 11, 12 and 13 and an entry on 12, it offers 11 and 13. The class of the line being
// edited is removed as well, so it is not offered again.
std::vector<std::uint32_t> TDisciplinesStructure::ClassesCandidates() const {
  TypeStructurePRV s;
  if (!TStructurePRV::Lire(Base, Structure, s)) return {};
  std::vector<std::uint32_t> classes = TAccesClasses::ClassesDeNiveau(Base, s.Niveau);
  // Reads the entries from the base rather than from Table, which holds only one kind.
  for (const std::uint32_t e : RelationsDisciplineDeStructurePRV(Base, Structure)) {
    TypeRelationDisciplineStructurePRV r;
    if (LireRelationDisciplineStructurePRV(Base, e, r)) std::erase(classes, r.Classe);
  }
  return classes;
}

bool TDisciplinesStructure::ChoisirClasse(std::size_t ligne, std::uint32_t classe, TResultatParCode** resultat) {
  // False here means that nothing was attempted, and resultat is left untouched: read-only use,
  // entries for groups, a bad index or the class already in place.
  if (Consultation || GenreEntrees != 0 || ligne >= Table.size() || Table[ligne].Classe == classe) return false;
  // Copied before the edit, so the step works from the entry's number and not from a line of
  // Table.
  const std::uint32_t entree = Table[ligne].Entree;
  const bool fait = EtapesPrevisionEnUnTout(Base, resultat, [&](TResultatParCode** r) {
    return ModifierClasseRelationDisciplineStructurePRV(Base, entree, classe, r);
  });
  // Refilled whether the edit passed or not, so that Table shows what the base holds.
  Remplir();
  return fait;
}

// Unlike the class, the discipline can be changed for both kinds of entry.
bool TDisciplinesStructure::ChoisirDiscipline(std::size_t ligne, std::uint32_t discipline, TResultatParCode** resultat) {
  if (Consultation || ligne >= Table.size() || Table[ligne].Discipline == discipline) return false;
  const std::uint32_t entree = Table[ligne].Entree;
  const bool fait = EtapesPrevisionEnUnTout(Base, resultat, [&](TResultatParCode** r) {
    return ExecuterSurArticleGenre(GenreRelationDisciplineStructurePRV, Base,
                                   "TOrdreModifierDisciplineRelationDisciplineStructurePRV", entree, r, 0,
                                   [discipline](TOrdreDBReseauModal* o) { DefinirNombreOrdre(o, 0, discipline); });
  });
  Remplir();
  return fait;
}

bool TDisciplinesStructure::DisciplinePourTous(std::uint32_t discipline, TResultatParCode** resultat) {
  if (Consultation) return false;
  // Entries that already have the discipline are left out. If none remains, the method returns
  // false without opening a unit of work.
  std::vector<std::uint32_t> entrees;
  for (const TLigneDisciplineStructure& l : Table)
    if (l.Discipline != discipline) entrees.push_back(l.Entree);
  if (entrees.empty()) return false;
  // One unit for all the entries: a refusal on the third of five fails the whole change, not just
  // the last three.
  const bool fait = EtapesPrevisionEnUnTout(Base, resultat, [&](TResultatParCode** r) {
    for (const std::uint32_t e : entrees)
      if (!ExecuterSurArticleGenre(GenreRelationDisciplineStructurePRV, Base,
                                   "TOrdreModifierDisciplineRelationDisciplineStructurePRV", e, r, 0,
                                   [discipline](TOrdreDBReseauModal* o) { DefinirNombreOrdre(o, 0, discipline); }))
        return false;
    return true;
  });
  Remplir();
  return fait;
}

}  // namespace brevanor
