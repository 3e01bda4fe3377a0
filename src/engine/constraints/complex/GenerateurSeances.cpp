/*
 * Plans how a complex course is split among its groups and teachers, then carries the plan out as
 * child courses with their resources and student groups. Planifier is pure arithmetic on a
 * TFormeCoursComplexe; Preparer keeps its result with the precisions and the mode, and Generer,
 * which needs a successful Preparer first, applies it inside one transaction. Parts are created
 * before the children, because the choices of a group may designate parts that do not exist yet. A
 * refusal is thrown as an exception or answered as false, and either way Generer cancels the
 * transaction. The free functions at the end name, find or create the group matching the classes
 * and parts of a child.
 */
#include "engine/constraints/complex/GenerateurSeances.h"

#include <algorithm>
#include <map>

#include "core/objects/Classe.h"
#include "engine/constraints/complex/NommageRessources.h"
#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/Partitions.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/OperationsCoursAttributs.h"
#include "model/timetable/OrdresPlacement.h"
#include "model/timetable/OrdresRessourcesCours.h"
#include "model/timetable/OrdresSuppressionCours.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/precisions/PrecisionsCoursComplexe.h"
#include "model/timetable/precisions/SaisiePrecision.h"
#include "model/timetable/precisions/ServicesPrecisions.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Publieur.h"
#include "netbase/SessionTravail.h"
#include "netbase/Transactions.h"
#include "platform/Collation.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

// Throws the translation of the key, or the key itself when the translation is empty, so the
// exception carries a text in both cases.
[[noreturn]] void generateurRefuser(const char* cle) {
  std::string texte;
  TraduireCle(cle, texte);
  throw ERepartitionCoursComplexe(texte.empty() ? std::string(cle) : texte);
}

std::string generateurTraduit(const char* cle) {
  std::string texte;
  TraduireCle(cle, texte);
  return texte;
}

// Answers null without a base or a context; the caller has to test it before reading the empty
// alternation.
IReferencesEmploiDuTemps* generateurReferences(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return nullptr;
  return ServicesEmploiDuTemps(*base->Contexte(), base->GetNumero()).References;
}

// A subject's name: its label, or its code when the label is empty.
std::string generateurNomMatiere(TNetBase* base, std::uint32_t matiere) {
  if (base == nullptr || base->Contexte() == nullptr) return {};
  IReferencesPrecisions* r = ServicesPrecisions(*base->Contexte(), base->GetNumero()).References;
  std::string code, libelle;
  if (r == nullptr || !r->LireMatiere(matiere, code, libelle)) return {};
  // Only the code is cut, to six characters; a label is returned whole.
  return libelle.empty() ? platform::PremiersCaracteres(code, 6) : libelle;
}

// Goes through UTF-32 so that the conversion works on whole characters and not on the bytes of an
// accented letter.
std::string generateurMajuscules(const std::string& texte) {
  return platform::DepuisUtf32(platform::Majuscules(platform::VersUtf32(texte)));
}

// The prefix is measured in characters and compared by locale, not byte by byte. An empty prefix
// fits every text, so ChercherOuCreerGroupe discards no candidate when it is given no name.
bool generateurCommencePar(const std::string& texte, const std::string& debut) {
  const std::size_t n = platform::NombreCaracteres(debut);
  return platform::NombreCaracteres(texte) >= n &&
         platform::ComparerTexteLocale(platform::PremiersCaracteres(texte, n), debut) == 0;
}

// The resources of the course on the weeks, per genre (sorted, without repeats).
void generateurRessources(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                          std::vector<std::uint32_t> (&parGenre)[NombreGenresRessources]) {
  TPositionGardee garde(TRelationCoursRessource::Table(base));
  TRelationCoursRessource::RessourcesParGenre(base, cours, false, false, semaines, parGenre, false);
}

// The relations of the lesson that are of the genre.
std::vector<std::uint32_t> generateurDuGenre(TNetBase* base, const std::vector<std::uint32_t>& relations,
                                             std::uint8_t genre) {
  std::vector<std::uint32_t> ressources;
  for (const std::uint32_t r : relations)
    if (TRelationCoursRessource::GetGenreRessource(base, r) == genre)
      ressources.push_back(TRelationCoursRessource::GetNumeroRessource(base, r));
  return ressources;
}

// The class part a group's choice stands for: an existing part, or the part made for the
// entry it designates (0: none).
std::uint32_t generateurPartieChoisie(const TGroupeDePrecision& g, const TAssociationRelations& choix,
                                      std::uint32_t relation) {
  // A choice is a signed number stored unsigned: positive is an existing part, negative designates
  // an entry of PartiesGenerees by -(v + 1), so -1 is entry 0 and -3 is entry 2. The entry answers
  // its Reserve, which CreerPartiesGenerees fills, so that must have run before. An index past the
  // end gives 0.
  const auto it = choix.find(relation);
  if (it == choix.end() || it->second == 0) return 0;
  const auto valeur = static_cast<std::int32_t>(it->second);
  if (valeur > 0) return it->second;
  const auto indice = static_cast<std::size_t>(-(valeur + 1));
  return indice < g.PartiesGenerees.size() ? g.PartiesGenerees[indice].Reserve : 0;
}

}  // namespace

// Translates the planning mode into the number recorded on the father. The two numberings differ
// in order, so the mode cannot be stored as it is; an unknown mode gives 0.
std::uint8_t ModeRepartitionReelDe(std::uint8_t mode) {
  switch (mode) {
    case MG_Aucun: return 5;
    case MG_Standard: return 1;
    case MG_StandardQuinzaine: return 3;
    case MG_Alterne: return 2;
    case MG_AlterneQuinzaine: return 4;
    default: return 0;
  }
}

TGenerateurSeancesCoursComplexe::~TGenerateurSeancesCoursComplexe() {
  Precisions = nullptr;
  Seances.clear();
}

// Starts from the modes the period allows and removes those the duration or the number of teachers
// rules out. For example period 2, duration 4, two groups and two teachers keep all four modes;
// with one teacher MG_StandardQuinzaine and MG_Alterne remain. The set can be empty: a weekly
// course of duration 1 with one teacher loses both of its modes.
std::set<std::uint8_t> TGenerateurSeancesCoursComplexe::ModesPossibles(std::uint8_t periode, std::int32_t duree,
                                                                        std::int32_t groupes, std::int32_t professeurs) {
  std::set<std::uint8_t> modes{MG_Standard, MG_Alterne};
  if (periode == 2 && groupes == 2) modes = {MG_Standard, MG_StandardQuinzaine, MG_Alterne, MG_AlterneQuinzaine};
  // Alternating cuts the duration into one slot per group, so each group needs at least one unit
  // and a duration of 1 cannot be cut.
  if (!(duree > 1 && duree >= groupes)) {
    modes.erase(MG_Alterne);
    modes.erase(MG_AlterneQuinzaine);
  }
  // Both modes removed here have two groups taught at the same time, which a single teacher cannot
  // do.
  if (professeurs == 1) {
    modes.erase(MG_Standard);
    modes.erase(MG_AlterneQuinzaine);
  }
  return modes;
}

// Reduces the precisions to the numbers Planifier needs. When the father cannot be read, the
// period and duration keep the defaults of the form.
TFormeCoursComplexe TGenerateurSeancesCoursComplexe::FormeDe(const TPrecisionsCoursComplexe& precisions) {
  TFormeCoursComplexe forme;
  TNetBase* base = precisions.Base();
  TypeCours pere;
  if (TCours::Lire(base, precisions.Cours, pere)) {
    forme.Periode = pere.Periode;
    forme.Duree = static_cast<std::int32_t>(pere.Duree);
  }
  forme.NombreProfesseurs = precisions.NombreProfesseurs();
  for (std::int32_t k = 0; k < precisions.NombreGroupes(); ++k) {
    const std::uint32_t professeur = precisions.Groupe(k).RelationProfesseur;
    std::vector<std::uint32_t> relations;
    if (professeur != 0) {
      // The teacher's relation goes first, followed by the relations attached to it. Preparer and
      // the generation take Relations.front() as the teacher, so this order must be kept.
      relations.push_back(professeur);
      for (const auto& [r, attache] : precisions.Primaires)
        if (attache == professeur) relations.push_back(r);
    }
    // A group without a teacher still gets an entry, an empty one, so that the index in this list
    // stays the number of the group.
    forme.RelationsDesGroupes.push_back(std::move(relations));
  }
  return forme;
}

std::set<std::uint8_t> TGenerateurSeancesCoursComplexe::ModesPossibles(const TPrecisionsCoursComplexe& precisions) {
  const TFormeCoursComplexe f = FormeDe(precisions);
  return ModesPossibles(f.Periode, f.Duree, f.NombreGroupes(), f.NombreProfesseurs);
}

// Builds the list of sessions without touching the base. An unknown mode gives an empty list,
// while a shape that does not suit the mode is refused by an exception.
std::vector<TSeanceComplexe> TGenerateurSeancesCoursComplexe::Planifier(const TFormeCoursComplexe& forme,
                                                                         std::uint8_t mode) {
  const std::int32_t d = forme.Duree, n = forme.NombreGroupes(), t = forme.NombreProfesseurs;
  const std::uint8_t p = forme.Periode;
  // An index outside the groups gives a session without relations instead of reading past the
  // list.
  const auto relations = [&forme](std::int32_t k) {
    return k >= 0 && k < forme.NombreGroupes() ? forme.RelationsDesGroupes[static_cast<std::size_t>(k)]
                                               : std::vector<std::uint32_t>{};
  };
  // The group taught and the group whose teacher is used are separate arguments: the rotating
  // modes send a teacher to groups other than his own.
  const auto seance = [&](std::int32_t groupe, std::int32_t relationsDe, std::uint8_t periode, std::int32_t debut,
                          std::int32_t duree) {
    TSeanceComplexe s;
    s.Groupe = groupe;
    s.Relations = relations(relationsDe);
    s.Periode = periode;
    s.Debut = debut;
    s.Duree = duree;
    return s;
  };
  std::vector<TSeanceComplexe> seances;
  switch (mode) {
    case MG_Standard:
      // One session per group, each with its own teacher, all over the full duration and at the
      // same time.
      for (std::int32_t k = 0; k < n; ++k) seances.push_back(seance(k, k, p, 0, d));
      break;
    case MG_StandardQuinzaine:
      if (p != 2) generateurRefuser(CleModeQPourCoursQ);
      if (n != 2) generateurRefuser(CleModeQRequiert2Groupes);
      // Each teacher sees one group per fortnight, and the second teacher takes them in reverse.
      // With two teachers the sessions are, as group/teacher/period: 0/0/0, 1/0/1, 1/1/0, 0/1/1,
      // so no fortnight gives a group to both. With one teacher only the first two exist.
      for (std::int32_t i = 0; i < 2 * t; ++i)
        seances.push_back(seance(i < 2 ? i : 3 - i, i / 2, static_cast<std::uint8_t>(i % 2), 0, d));
      break;
    case MG_Alterne:
      if (t == 1) {
        // One teacher takes the two groups one after the other. The second half receives the odd
        // unit: a duration of 5 gives 2 units from 0, then 3 units from 2.
        if (d < 2) generateurRefuser(CleDureeInsuffisante);
        seances.push_back(seance(0, 0, p, 0, d / 2));
        seances.push_back(seance(1, 0, p, d / 2, d - d / 2));
        break;
      }
      // The test on n also protects the divisions by n below.
      if (n <= 0 || d < n) generateurRefuser(CleDureeInsuffisante);
      // Each teacher i / n meets the n groups in turn, starting with his own, so that in slot r
      // the teachers all have different groups. With n = 3, teacher 1 has groups 1, 2, 0.
      for (std::int32_t i = 0; i < n * n; ++i) {
        const std::int32_t r = i % n;
        std::int32_t debut = 0, duree = d / n;
        // Each slot starts where the previous session of the same teacher ended and takes its
        // share of what is left, so the last one ends exactly at d. For d = 7 and n = 3: 2 units
        // from 0, 2 from 2, 3 from 4. Reading seances.back() relies on the sessions of a teacher
        // being added in slot order.
        if (r != 0) {
          debut = seances.back().Debut + seances.back().Duree;
          duree = (d - debut) / (n - r);
        }
        seances.push_back(seance((i / n + r) % n, i / n, p, debut, duree));
      }
      break;
    case MG_AlterneQuinzaine:
      if (p != 2) generateurRefuser(CleModeQPourCoursQ);
      if (n != 2) generateurRefuser(CleModeQRequiert2Groupes);
      if (d < 2) generateurRefuser(CleDureeInsuffisante);
      // The index holds three choices: i / 4 the teacher, (i / 2) % 2 the fortnight, i % 2 the
      // half of the session. The values 0, 3, 5 and 6 for group 0 keep the teachers on different
      // groups in every half, and reverse the order from one fortnight to the next: teacher 0 has
      // groups 0 then 1 in the first, 1 then 0 in the second.
      for (std::int32_t i = 0; i < 8; ++i) {
        const bool groupe0 = i == 0 || i == 3 || i == 5 || i == 6;
        const std::int32_t debut = i % 2 == 0 ? 0 : seances.back().Debut + seances.back().Duree;
        // The second half is what remains, so with a duration of 5 the halves last 2 and 3.
        const std::int32_t duree = i % 2 == 0 ? d / 2 : d - debut;
        seances.push_back(seance(groupe0 ? 0 : 1, i / 4, static_cast<std::uint8_t>((i / 2) % 2), debut, duree));
      }
      break;
    default:
      break;
  }
  return seances;
}

// Plans the sessions and gives each its subject. The members are set only once everything has
// succeeded, so a refusal or an empty plan leaves an earlier preparation in place.
bool TGenerateurSeancesCoursComplexe::Preparer(TPrecisionsCoursComplexe& precisions, std::uint8_t mode) {
  TNetBase* base = precisions.Base();
  TPositionGardee garde(TCours::Table(base));
  std::vector<TSeanceComplexe> seances = Planifier(FormeDe(precisions), mode);
  if (seances.empty()) return false;
  TypeCours pere;
  const std::uint32_t matierePere = TCours::Lire(base, precisions.Cours, pere) ? pere.Matiere : 0;
  for (TSeanceComplexe& s : seances) {
    // The father's subject is the default; one entered for the session's teacher, found by his
    // relation, replaces it.
    s.Matiere = matierePere;
    if (!s.Relations.empty())
      if (const auto it = precisions.MatieresDesProfesseurs.find(s.Relations.front());
          it != precisions.MatieresDesProfesseurs.end())
        s.Matiere = it->second;
  }
  // Only the address is kept: the precisions must outlive the call to Generer, which reads them
  // and writes the created parts and groups into them.
  Precisions = &precisions;
  Mode = mode;
  Seances = std::move(seances);
  return true;
}

// ---------------------------------------------------------------------------
// Generation

void TGenerateurSeancesCoursComplexe::CreerPartitionsEtParties() { CreerPartiesGenerees(*Precisions); }

// Works in three passes: a new partition for each class named in LibellesParties, then a part for
// each generated entry, then a second part for the new partitions that hold only one. The numbers
// created are written into the Reserve of the entries.
void CreerPartiesGenerees(TPrecisionsCoursComplexe& p) {
  TNetBase* base = p.Base();
  std::map<std::uint32_t, std::uint32_t> partitionsCreees;  // class -> new partition
  std::vector<std::uint32_t> ordreCreation;
  for (const auto& [relation, nom] : p.LibellesParties) {
    const std::uint32_t classe = TRelationCoursRessource::GetNumeroRessource(base, relation);
    // Several relations may lead to the same class; the first label met names its partition and
    // the others are passed over.
    if (partitionsCreees.contains(classe)) continue;
    std::uint8_t genre = GenreDeNomPartition(base, nom);
    if (genre == 0) genre = 5;
    std::uint32_t partition = 0;
    (void)CreerPartitionNomUnique(base, nom, classe, genre, partition);  // the number used is not needed
    partitionsCreees[classe] = partition;
    ordreCreation.push_back(partition);
  }
  // Creates a part and then records its generation kind and value. A failure of the second step
  // throws, so that the caller's transaction can undo the part.
  const auto generer = [base](std::uint32_t partition, const std::string& nom, std::uint8_t genre,
                              std::uint32_t valeur) {
    std::uint32_t partie = 0;
    (void)CreerPartieNomUnique(base, nom, partition, partie);  // the number used is not needed
    // Read after the creation, so that the count includes the part just made and serves as its
    // rank.
    if (genre == 2 && valeur == 0) valeur = TAccesPartiesDeClasse::NombrePartiesDePartition(base, partition);
    if (!ModifierGenerationPartie(base, partie, genre, valeur))
      throw ENommageRessource("ModifierGenerationPartie : " + std::to_string(partie));
    return partie;
  };
  for (const auto& g : p.Groupes)
    for (TPartieGeneree& entree : g->PartiesGenerees) {
      std::uint32_t partition = entree.Partition;
      // An entry without a partition goes into the one created above for its class; an entry that
      // names one keeps it.
      if (partition == 0)
        if (const auto it = partitionsCreees.find(entree.Classe); it != partitionsCreees.end()) partition = it->second;
      std::uint8_t genre = 5;
      std::uint32_t valeur = 0;
      // The nature gives the kind and value recorded: -3 gives 4 and 1, -2 gives 4 and 2, -1 gives
      // 2 with the rank worked out by generer, and a positive nature such as 7 gives kind 1 with
      // value 7.
      switch (entree.Nature) {
        case -3: genre = 4; valeur = 1; break;
        case -2: genre = 4; valeur = 2; break;
        case -1: genre = 2; break;
        case 0: break;
        default: genre = 1; valeur = static_cast<std::uint32_t>(entree.Nature); break;
      }
      // This is the number generateurPartieChoisie answers for a negative choice.
      entree.Reserve = generer(partition, entree.Libelle, genre, valeur);
    }
  // Only partitions made in this call are completed, and only for kinds 2 and 4. For kind 2 the
  // value 2 is given outright, so generer does not count the parts.
  for (const std::uint32_t partition : ordreCreation) {
    if (TAccesPartiesDeClasse::NombrePartiesDePartition(base, partition) != 1) continue;
    const std::uint32_t classe = TPartition::GetClasse(base, partition);
    const std::uint8_t genre = TPartition::GetGenerationAutomatique(base, partition);
    if (genre == 2) (void)generer(partition, TUtilPrecisions::NomPartieGeneree(base, classe, -1, {}, false), 2, 2);
    else if (genre == 4)
      (void)generer(partition, TUtilPrecisions::NomPartieGeneree(base, classe, -3, {}, false), 4, 1);
  }
}

// Gives a child its teachers, whole classes and other exclusive resources, rooms, parts and
// finally its group. The group comes last because it is looked up from the classes and parts the
// child really holds by then, refused ones being absent.
void TGenerateurSeancesCoursComplexe::AffecterRessourcesSeance(TEmploiDuTemps& facade, std::uint32_t fils,
                                                              const TSeanceComplexe& seance) {
  TPrecisionsCoursComplexe& p = *Precisions;
  TNetBase* base = p.Base();
  TGroupeDePrecision& g = p.Groupe(seance.Groupe);
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  // The father holds the classes and parts its children were given: with alternating groups
  // or fortnights, every class and part goes to two children, so the check that a child does
  // not take a class or part of its father is left out (option 8) for them.
  const auto ajouter = [&](std::uint8_t genre, const std::vector<std::uint32_t>& ressources) {
    const std::uint8_t options = genre == GenreClasse || genre == GenrePartieDeClasse ? ORC_SansComposantes : 0;
    if (!ressources.empty())
      (void)ModifierRessourcesUnCours(facade, fils, genre, {}, ressources, annee, options);  // a refused resource stays off
  };
  ajouter(GenreProfesseur, generateurDuGenre(base, seance.Relations, GenreProfesseur));
  std::map<std::uint8_t, std::vector<std::uint32_t>> entieres;
  // Sorted by kind first, since each call to ModifierRessourcesUnCours handles a single kind.
  for (const std::uint32_t r : g.RessourcesExclusives)
    entieres[TRelationCoursRessource::GetGenreRessource(base, r)].push_back(
        TRelationCoursRessource::GetNumeroRessource(base, r));
  for (const auto& [genre, ressources] : entieres) ajouter(genre, ressources);
  if (!seance.Relations.empty()) {
    std::vector<std::uint32_t> salles;
    // The rooms follow the teacher of the session, not the group: those attached to his relation
    // go with him when the groups rotate.
    for (const auto& [r, attache] : p.Primaires)
      if (attache == seance.Relations.front() && TRelationCoursRessource::GetGenreRessource(base, r) == GenreSalle)
        salles.push_back(TRelationCoursRessource::GetNumeroRessource(base, r));
    ajouter(GenreSalle, salles);
  }
  std::vector<std::uint32_t> parties;
  // A relation without a choice answers 0 and adds no part.
  for (const std::uint32_t r : g.RessourcesPartagees)
    if (const std::uint32_t partie = generateurPartieChoisie(g, g.PartiesPartagees, r)) parties.push_back(partie);
  for (const std::uint32_t r : g.RessourcesReparties)
    if (const std::uint32_t partie = generateurPartieChoisie(g, g.PartiesReparties, r)) parties.push_back(partie);
  ajouter(GenrePartieDeClasse, parties);
  // The group found is kept in the precisions, so the later sessions of the same students reuse
  // it. An answer of 0 is not remembered, and the next session searches again.
  if (g.GroupeCorrespondant == 0) {
    // In these modes no distinctive subject is passed, and a group that has to be named without a
    // given name takes the father's subject. The range test depends on the numeric order of the
    // MG_ values.
    const bool sansMatiere = Mode >= MG_StandardQuinzaine && Mode <= MG_AlterneQuinzaine;
    g.GroupeCorrespondant =
        ChercherOuCreerGroupe(facade, fils, g.NomGroupe, sansMatiere ? 0 : g.MatiereDistinctive(Mode));
  }
  if (g.GroupeCorrespondant != 0) {
    // The groups the child holds at this point are read back and given as the ones to remove, so
    // that the corresponding group replaces them.
    std::vector<std::uint32_t> parGenre[NombreGenresRessources];
    generateurRessources(base, fils, annee, parGenre);
    (void)ModifierRessourcesUnCours(facade, fils, GenreGroupe, parGenre[GenreGroupe], {g.GroupeCorrespondant}, annee,
                                    9);  // a refused group leaves the child as it was
  }
}

// Does the whole change and relies on Generer to undo it: false or an exception may come when
// children already exist. The list crees is filled as they are made, so the caller knows them even
// after an exception.
bool TGenerateurSeancesCoursComplexe::GenererDansTransaction(TEmploiDuTemps& facade, std::vector<std::uint32_t>& crees) {
  TPrecisionsCoursComplexe& p = *Precisions;
  TNetBase* base = p.Base();
  const std::uint32_t pere = p.Cours;
  CreerPartitionsEtParties();
  // The state, place and period are copied here because the father is taken off the timetable
  // below and has to be put back from this copy.
  TypeCours avant;
  if (!TCours::Lire(base, pere, avant)) return false;
  const bool place = avant.Etat == EC_Impose || avant.Etat == EC_ToujoursPose || avant.Etat == EC_Pose;
  const std::uint8_t verrou = avant.Etat == EC_ToujoursPose ? 2 : avant.Etat == EC_Impose ? 1 : 0;
  if (place) (void)DeposerUnCours(facade, pere, p.Semaines, OD_SansControles);  // read back from the father below
  else (void)FractionnerCours(facade, pere, p.Semaines);  // a refused split leaves the course whole
  // Lives until the method returns, so its destructor runs after the children are made and the
  // father is placed again.
  TCompactageBloque compactage(facade, crees);
  if ((CoursPereEnSimpleUnCours(facade, pere, false) & (1u << RS_Collision)) != 0)
    generateurRefuser(CleDepersonnaliserSuperposerait);
  TEmploiDuTempsParSemaine* parSemaine =
      base->Contexte() != nullptr ? &TEmploiDuTempsParSemaine::Instance(*base->Contexte(), base->GetNumero()) : nullptr;
  IReferencesEmploiDuTemps* references = generateurReferences(base);
  for (const TSeanceComplexe& s : Seances) {
    std::uint32_t ponderation = 0, alternance = 0;
    // The weighting and alternation of the child come from the teacher's relation, the first of
    // the list. The number that stands for the empty alternation is passed as 0.
    if (!s.Relations.empty()) {
      TypeRelationCoursRessource r;
      if (TRelationCoursRessource::Lire(base, s.Relations.front(), r)) {
        ponderation = r.Ponderation;
        alternance = references != nullptr && r.Alternance == references->AlternanceVide() ? 0 : r.Alternance;
      }
    }
    const std::uint32_t fils = CreerCoursFils(facade, pere, s.Periode, static_cast<std::uint32_t>(s.Duree),
                                              static_cast<std::uint32_t>(s.Debut), s.Matiere, ponderation, alternance);
    if (fils == 0) continue;  // a child the facade refuses is skipped
    crees.push_back(fils);
    // The first child is the source of the cancellations carried over, hence nothing to do until a
    // second one exists.
    if (crees.size() > 1 && parSemaine != nullptr)
      parSemaine->ReporterAnnulations(crees.front(), fils, false, TypeDomaineHebdomadaire::AnneeEntiere());
    AffecterRessourcesSeance(facade, fils, s);
  }
  bool reponse = true;
  // A father that was placed goes back to its former place and period, then gets its former lock.
  // If either step is refused the answer is false and everything is undone; a father that was not
  // placed skips this.
  if (place) {
    const TypeRefusPlacement refus = PlacerCours(facade, pere, avant.Place, avant.Periode, p.Semaines, 0, 2);
    if (TEmploiDuTemps::EstRefuse(refus)) return false;
    reponse = VerrouillerUnCours(facade, pere, verrou) == 0;
    if (!reponse) return false;
  }
  // The display settings concern only a course that has really become a father.
  if (TCours::GetParente(base, pere) == PC_CoursPere) {
    const std::uint32_t un[] = {pere};
    const std::uint8_t reel = ModeRepartitionReelDe(Mode);
    (void)ModifierEnumCours1(facade, un, reel);  // the recorded mode is a display hint
    (void)ModifierEnumCours2(facade, un, reel == 1 && operationscours::FilsSansPartie(base, pere) ? 1 : 0);
    // TypeImpressionParDefaut receives no course number, so the table is first moved onto the
    // father.
    TPositionGardee garde(TCours::Table(base));
    if (TCours::Table(base)->AllerA(pere)) (void)ModifierEnumCours3(facade, un, operationscours::TypeImpressionParDefaut(base));
  }
  return reponse;
}

// Answers false when nothing is prepared, when the base or facade is not available, or when the
// generation is refused; a refusal with a message goes through as an exception after the same
// cancellation.
bool TGenerateurSeancesCoursComplexe::Generer() {
  if (Precisions == nullptr) return false;
  TNetBase* base = Precisions->Base();
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  TEmploiDuTemps* facade =
      base != nullptr && base->Contexte() != nullptr ? TEmploiDuTemps::Instance(*base->Contexte(), base->GetNumero()) : nullptr;
  if (zok == nullptr || facade == nullptr) return false;
  // Noted before the transaction starts, so that a cancellation can tell a base that was already
  // modified from one modified by this attempt alone.
  const bool modifieeAvant = zok->GetModifiee();
  std::vector<std::uint32_t> crees;
  TTransactionGardee transaction(zok->DebuterTransaction(false));
  // Shared by the refusal and the exception. The notifications come after the cancellation, so
  // that those who receive them read the restored state.
  const auto annuler = [&] {
    transaction.Annuler();
    if (!modifieeAvant && zok->GetModifiee()) zok->Session()->Fermer();
    // The children announced as created are gone again; the father is as it was.
    facade->NotifierAvant(crees, 0, ES_ApresSuppression);
    const std::uint32_t un[] = {Precisions->Cours};
    facade->NotifierAvant(un, 0, ES_ApresModification);
  };
  bool reponse = false;
  try {
    reponse = GenererDansTransaction(*facade, crees);
  } catch (...) {
    annuler();
    // Thrown again unchanged, so that the caller still gets the message of the refusal.
    throw;
  }
  if (!reponse) {
    annuler();
    return false;
  }
  // A journal that could not be written leaves the change in memory and the base modified:
  // its next save writes everything.
  if (TErreur* e = transaction.Valider()) Liberer(e);
  return true;
}

// ---------------------------------------------------------------------------
// Student groups of child courses

std::string NommerGroupe(TNetBase* base, std::uint32_t fils, const std::string& nomDeBase) {
  // The name depends on what the child holds: a single class gives its name, a single part gives
  // its own preceded by the class, and other mixtures give a letter, the base name and a
  // translated suffix. The result is put in capitals in every case.
  std::vector<std::uint32_t> r[NombreGenresRessources];
  generateurRessources(base, fils, TypeDomaineHebdomadaire::AnneeEntiere(), r);
  const auto& classes = r[GenreClasse];
  const auto& parties = r[GenrePartieDeClasse];
  std::string nom;
  if (classes.size() == 1 && parties.empty()) {
    nom = TAccesClasses::GetNom(base, classes.front());
  } else if (parties.size() == 1 && classes.empty()) {
    nom = TAccesPartiesDeClasse::GetNomFormate(base, parties.front(), 0);
    const std::string classe =
        TAccesClasses::GetNom(base, TAccesPartiesDeClasse::GetClasse(base, parties.front()));
    // The class is added only when the part's name does not already begin with it, which avoids
    // repeating it.
    if (!generateurCommencePar(nom, classe)) nom = classe + "_" + nom;
  } else {
    std::vector<std::string> noms;
    for (const std::uint32_t c : classes) noms.push_back(TAccesClasses::GetNom(base, c));
    for (const std::uint32_t pa : parties)
      noms.push_back(TAccesClasses::GetNom(base, TAccesPartiesDeClasse::GetClasse(base, pa)));
    // The letter is the first character shared by all the class names: 6A and 6B give 6, while 6A
    // and 5B clear it. Once cleared it stays so, and the first character of a translated prefix is
    // used instead.
    std::string lettre;
    if (!noms.empty() && !noms.front().empty()) {
      lettre = platform::PremiersCaracteres(noms.front(), 1);
      for (const std::string& n : noms)
        if (n.empty() || platform::ComparerTexteLocale(platform::PremiersCaracteres(n, 1), lettre) != 0) lettre.clear();
    }
    if (lettre.empty())
      lettre = platform::PremiersCaracteres(generateurTraduit("WinRepartitionCoursComplexeLettrePrefixeNomGroupeMultiNiveau"), 1);
    nom = lettre + nomDeBase + generateurTraduit("WinRepartitionCoursComplexeLettreSuffixeNomGroupe");
  }
  return generateurMajuscules(nom);
}

// Looks for a group with exactly the classes and parts of the child, and creates one when there is
// none. The answer 0 means that no group has to be assigned: the child has no class or part,
// already holds a suitable group among several, or is made of one whole class.
std::uint32_t ChercherOuCreerGroupe(TEmploiDuTemps& facade, std::uint32_t fils, const std::string& nom,
                                    std::uint32_t matiere) {
  TNetBase* base = facade.NetBase();
  std::vector<std::uint32_t> r[NombreGenresRessources];
  generateurRessources(base, fils, TypeDomaineHebdomadaire::AnneeEntiere(), r);
  const auto& classes = r[GenreClasse];
  const auto& parties = r[GenrePartieDeClasse];
  if (classes.empty() && parties.empty()) return 0;
  const std::set<std::uint32_t> ensembleClasses(classes.begin(), classes.end());
  const std::set<std::uint32_t> ensembleParties(parties.begin(), parties.end());
  // A group with the same components necessarily contains the first one, so the groups of that
  // single component are enough to search.
  std::vector<std::uint32_t> candidats = !classes.empty()
                                             ? TAccesGroupes::GroupesDeComposante(base, GenreClasse, classes.front())
                                             : TAccesGroupes::GroupesDeComposante(base, GenrePartieDeClasse, parties.front());
  // Sorted so that, between equal candidates, the lowest number is taken whatever order the base
  // lists them in.
  std::sort(candidats.begin(), candidats.end());
  std::vector<std::uint32_t> gardes;
  for (const std::uint32_t g : candidats)
    if (TAccesGroupes::AMemesComposantes(base, g, ensembleClasses, ensembleParties)) gardes.push_back(g);
  if (gardes.size() == 1) return gardes.front();
  const auto& groupesDuFils = r[GenreGroupe];
  // Reached only with no match or several: a child that already has one of several equivalent
  // groups keeps it.
  if (groupesDuFils.size() == 1 &&
      std::find(gardes.begin(), gardes.end(), groupesDuFils.front()) != gardes.end())
    return 0;
  if (gardes.size() > 1) {
    // The name narrows the choice only if it fits at least one candidate. Among those left, a
    // group not created by a distribution is preferred, then the lowest number.
    std::vector<std::uint32_t> nommes;
    for (const std::uint32_t g : gardes)
      if (generateurCommencePar(TAccesGroupes::GetNom(base, g), nom)) nommes.push_back(g);
    if (!nommes.empty()) gardes = nommes;
    for (const std::uint32_t g : gardes) {
      TypeGroupe article;
      if (TAccesGroupes::LireArticle(base, g, article) && article.CreeParRepartition == 0) return g;
    }
    return gardes.front();
  }
  // A single whole class needs no group of its own, so nothing is created for it.
  if (parties.empty() && classes.size() <= 1) return 0;
  std::string nomGroupe = nom;
  if (nomGroupe.empty()) {
    // The subject serves only to build a missing name; without one, the father's is used.
    std::uint32_t m = matiere;
    if (m == 0) {
      TypeCours c;
      if (TCours::Lire(base, TCours::GetCoursPere(base, fils), c)) m = c.Matiere;
    }
    nomGroupe = NommerGroupe(base, fils, generateurNomMatiere(base, m));
  }
  std::uint32_t groupe = 0;
  (void)CreerGroupeNomUnique(base, nomGroupe, groupe);  // the number used is not needed
  // Moving to the new record also checks that the creation succeeded, before the order created
  // from this table marks the group.
  TNetGenre* table = TAccesGroupes::Table(base);
  if (table == nullptr || !table->AllerA(groupe)) throw ENommageRessource(TexteNommageGroupes());
  {
    TResultatParCode* resultat = nullptr;
    // Sets the mark tested above, so that a later search ranks this group after those not made by
    // a distribution.
    TOrdreDBReseauModal* ordre = CreerOrdreGenre(GenreTableGroupe, "TOrdreModifierCreeParRepartitionGroupe", table, 0);
    if (ordre != nullptr) DefinirNombreOrdre(ordre, 0, 1);
    const bool fait = ExecuterOrdreGenre(ordre, &resultat);
    Liberer(resultat);
    if (!fait) throw ENommageRessource(TexteNommageGroupes());
  }
  // EstExtrait is held in memory only: written into the record as it is.
  TypeGroupe article;
  if (TAccesGroupes::LireArticle(base, groupe, article)) {
    article.EstExtrait = 1;
    if (TErreur* e = table->Modifier(groupe, &article)) {
      Liberer(e);
      throw ENommageRessource(TexteNommageGroupes());
    }
  }
  // Once its classes and parts are attached, the group can be found by the search above for the
  // next child with the same components. The result is released before the test, so a failure does
  // not leak it.
  for (const std::uint32_t c : classes) {
    TResultatParCode* resultat = nullptr;
    const bool fait = CreerComposanteDeGroupe(base, groupe, c, GenreClasse, &resultat);
    Liberer(resultat);
    if (!fait) throw ENommageRessource(TexteNommageGroupes());
  }
  for (const std::uint32_t pa : parties) {
    TResultatParCode* resultat = nullptr;
    const bool fait = CreerComposanteDeGroupe(base, groupe, pa, GenrePartieDeClasse, &resultat);
    Liberer(resultat);
    if (!fait) throw ENommageRessource(TexteNommageGroupes());
  }
  return groupe;
}

// Tells whether the course brings together more than one group or class can describe alone. A
// father is excluded at once.
bool CoursFilsABesoinDeGroupe(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
  if (TCours::GetParente(base, cours) == PC_CoursPere) return false;
  std::vector<std::uint32_t> r[NombreGenresRessources];
  generateurRessources(base, cours, semaines, r);
  // Sets, because the components of the groups are added to the classes and parts held directly,
  // and one found by both ways must count once.
  std::set<std::uint32_t> classes(r[GenreClasse].begin(), r[GenreClasse].end());
  std::set<std::uint32_t> parties(r[GenrePartieDeClasse].begin(), r[GenrePartieDeClasse].end());
  std::size_t sansComposante = 0;
  for (const std::uint32_t g : r[GenreGroupe]) {
    const auto composantes = TAccesGroupes::ComposantesDeGroupe(base, g);
    if (composantes.empty()) ++sansComposante;
    for (const auto& [genre, n] : composantes) (genre == GenreClasse ? classes : parties).insert(n);
  }
  // Any part is enough. Otherwise groups and classes are counted, each group without components
  // cancelling itself out: one class gives 1 > 1, false; two classes give 2 > 1, true; one group
  // of one class gives 2 > 1, true; one empty group gives 1 > 2, false.
  return !parties.empty() || r[GenreGroupe].size() + classes.size() > sansComposante + 1;
}

// Gathers a name and a subject for the child, then leaves the search or creation to
// ChercherOuCreerGroupe. A course that is not a child is passed on with an empty name and subject
// 0.
std::uint32_t GroupeDuCoursFils(TEmploiDuTemps& facade, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
  TNetBase* base = facade.NetBase();
  if (!CoursFilsABesoinDeGroupe(base, cours, semaines)) return 0;
  std::string nom;
  std::uint32_t matiere = 0;
  TypeCours article;
  if (TCours::Lire(base, cours, article) && article.Parente == PC_CoursFils) {
    const std::uint32_t pere = TCours::GetCoursPere(base, cours);
    TNetGenre* saisies = TableSaisiePrecision(base);
    std::vector<std::uint32_t> liste;
    AjouterSaisiesPrecisionDuCours(base, pere, liste, semaines);
    // The first entry of form 0 whose teacher also has a relation to this child on the weeks
    // supplies the name; entries that are missing, unreadable or attached to another kind of
    // resource are passed over.
    for (const std::uint32_t n : liste) {
      TypeSaisiePrecision saisie;
      if (saisies == nullptr || !saisies->Existe(n) || !TypeQo::LireArticle(saisies->Curseur(), n, &saisie)) continue;
      if (saisie.FormePrecision != 0) continue;
      std::uint8_t genre = 0;
      std::uint32_t professeur = 0;
      if (!TRelationCoursRessource::GetRessource(base, saisie.NumeroRelationCoursRessource, genre, professeur) ||
          genre != GenreProfesseur)
        continue;
      bool avecFils = false;
      for (const std::uint32_t r : TRelationCoursRessource::RelationsDeRessourceSurDomaine(base, GenreProfesseur,
                                                                                           professeur, semaines))
        avecFils = avecFils || TRelationCoursRessource::GetNumeroCours(base, r) == cours;
      if (!avecFils) continue;
      nom = LireTexteCourt(&saisie.NomGroupePrecise);
      break;
    }
    // The subject is kept only if no sibling has the same one, since it would not tell the groups
    // apart. With 0, a missing name is built from the father's subject.
    matiere = article.Matiere;
    for (const std::uint32_t autre : TCours::GetCoursFils(base, pere)) {
      TypeCours frere;
      if (autre != cours && TCours::Lire(base, autre, frere) && frere.Matiere == article.Matiere) matiere = 0;
    }
  }
  return ChercherOuCreerGroupe(facade, cours, nom, matiere);
}

}  // namespace brevanor
