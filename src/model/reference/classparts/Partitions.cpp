// The partition kind ("PARTITION"): its fields, indexes, older layout, dump items, merge and
// check, its services per base, the accessors and the names of generated partitions.
#include "model/reference/classparts/Partitions.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/courses/CablageClasses.h"
#include "model/courses/Classes.h"
#include "model/courses/ServicesClasses.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/PartitionsInterne.h"
#include "model/reference/classparts/SuppressionPartition.h"
#include "model/timetable/precisions/SaisiePrecision.h"
#include "netbase/ContexteApplication.h"
#include "netbase/Fusion.h"
#include "netbase/NetBase.h"
#include "platform/Collation.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

using TPt = TypePartition;

// Class comes first in the key, name second, so a walk of index 3 meets the partitions of one
// class side by side and in name order; PartitionsDeClasse relies on this for its order.
constexpr std::array<std::uint8_t, 2> ptCle3{ptChClasse, ptChNom};
constexpr std::array<std::uint8_t, 1> ptCle4{ptChGeneration};
constexpr std::array ptIndex{TIndexGenre{3, ptCle3, true}, TIndexGenre{4, ptCle4, false}};

// Before 13.00 the generation byte was a yes/no flag: any non-zero value is kind 1.
constexpr std::array<std::int32_t, ptNombreChamps> ptDecalages1300{0, 4, 20, 24, 28};
// Without this step an old flag stored as 2 would be read as "split in two". With it, 0 stays 0,
// and 2 or 255 becomes 1.
void ptCompleter1300(void* m) {
  auto* p = static_cast<TPt*>(m);
  p->GenerationAutomatique = p->GenerationAutomatique != 0 ? 1 : 0;
}
// The older layout has the same network size as the present one, so the size cannot tell them
// apart; the version bound does, and Completer then corrects the meaning of the generation byte.
constexpr std::array ptAnciennes{TFormeAncienne{
    .VersionBorne = 1300, .TailleReseau = TailleReseauPartition, .Decalages = ptDecalages1300,
    .Completer = &ptCompleter1300}};

std::string ptTexteCouleur(std::uint32_t v) { return TPartition::CouleurTexte(v); }
// The value is capped before it is narrowed: a plain cast would turn 256 into 0 and show it as
// made by hand, whereas 255 is beyond the captions and gives an empty text.
std::string ptTexteGeneration(std::uint32_t v) {
  return TPartition::GenerationTexte(static_cast<std::uint8_t>(v > 255 ? 255 : v));
}
// The class is written as its bare number; the colour and the generation go through a text
// function because their raw values would mean little to a reader.
constexpr std::array ptDump{
    TElementDump{"Nom = '%s';", ptChNom},
    TElementDump{"Classe = %d;", ptChClasse},
    TElementDump{.Format = "CouleurParties = %s;", .Champ = ptChCouleur, .Texte = &ptTexteCouleur},
    TElementDump{.Format = "CreeParRepartition = %s;", .Champ = ptChGeneration, .Texte = &ptTexteGeneration},
};

// A partition never cuts the no-class article (13 with the class).
std::uint32_t ptControle(TOrdreDBReseauModal*, TNetGenre* table, const void* article, std::uint32_t& element) {
  const auto* p = static_cast<const TPt*>(article);
  // 0 accepts the record. On refusal the class number goes out through element, so the error 13
  // can say which class was wrong; it is 0 when no class was given.
  if (ClasseDePartitionCorrecte(table->GetBase(), p->Classe)) return 0;
  element = p->Classe;
  return 13;
}

// The fresh model carries the no-class article, which ptControle refuses, so a creation has to put
// a real class in it before the record can pass.
void ptInitialiserModele(TOrdreDBReseauModal* ordre, void* modele) {
  TPartition::InitialiserArticle(ordre->Base(), *static_cast<TPt*>(modele));
}

// One source partition: its class translated (none: left out), found again by class and
// name or created from the model; its correspondence recorded.
TResultat* ptFusionner(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  // A null answer means "no error", so a source that is not a TNetGenre, or a table without a
  // cursor, is passed over silently.
  auto* depuis = dynamic_cast<TNetGenre*>(parametres->TableSource);
  if (depuis == nullptr || table->Curseur() == nullptr) return nullptr;
  // The work is done on a copy: the class is about to be rewritten and the source record must keep
  // its own.
  TPt modele = *static_cast<const TPt*>(source);
  const std::uint32_t numeroSource = TypeQo::ArticleCourant(source);
  // Position and Ident belong to the source base; zeroed, they cannot carry a foreign identity
  // into this table.
  modele.Position = 0;
  modele.Ident = 0;
  if (!TraduireReferenceFusion(parametres, "CLASSE", modele.Classe)) return nullptr;
  TNetBase* base = table->GetBase();
  const TPositionGardee garde(table);
  // The search comes after the class translation because the key holds the class number of this
  // base. A partition already there is left as it is: its colour and generation are not
  // overwritten by those of the source.
  std::uint32_t trouve = table->ChercherCle(3, &modele);
  if (trouve == 0) {
    TResultatParCode* r = nullptr;
    // On failure the result goes to the caller, who takes it over; on success it is released here.
    if (!TPartition::CreerSurModele(base, modele, &r, 0)) return r;
    Liberer(r);
    // A creation makes the new record current, so its number can be read from the cursor, as long
    // as garde has not yet gone out of scope.
    trouve = TypeQo::ArticleCourant(table->Curseur());
  }
  // Noted for a partition found as well as for one created, so that source number 7 can be turned
  // into, say, 12 wherever the merge meets it later.
  if (trouve != 0) parametres->Correspondances.NoterCorrespondanceFusion(depuis, numeroSource, trouve);
  return nullptr;
}

using TPartitionsEtat = TEtatsParBase<IServicesPartitions*>;
// The address of this constant is the key under which the services are kept in the context; its
// value plays no part.
const char partitionsCle = 0;

// Null has three causes: no base, a base without context, or no services installed for its number.
// Callers have to test for it.
IServicesPartitions* ptServices(TNetBase* base) {
  return base != nullptr && base->Contexte() != nullptr ? ServicesDesPartitions(*base->Contexte(), base->GetNumero())
                                                        : nullptr;
}

// The article is reset before anything can fail, so the caller never keeps values of an earlier
// read. Number 0 is refused without touching the table. The getters below rest on this one
// routine.
bool ptLire(TNetBase* base, std::uint32_t partition, TPt& article) {
  article = TPt{};
  TNetGenre* t = TPartition::Table(base);
  return t != nullptr && t->Curseur() != nullptr && partition != 0 &&
         TypeQo::LireArticle(t->Curseur(), partition, &article);
}

// The numbers of the table in the order of an index, kept apart from the walk.
std::vector<std::uint32_t> ptNumerosSelonIndex(TNetGenre* t, std::int32_t index) {
  std::vector<std::uint32_t> numeros;
  if (t == nullptr || t->Curseur() == nullptr) return numeros;
  // The walk moves the cursor; the guard is set before the first step so that the caller finds the
  // table where it was.
  const TPositionGardee garde(t);
  for (bool ok = TypeQo::Premier(t->Curseur(), index); ok; ok = TypeQo::Suivant(t->Curseur(), index))
    numeros.push_back(TypeQo::ArticleCourant(t->Curseur()));
  return numeros;
}

// Each number is looked up again just before its visit. With 5, 8 and 9 gathered, if the visit of
// 5 deletes 8, AllerA fails on 8 and the walk goes on to 9. No guard is set here: the record that
// stopped the walk has to remain current, which PartitionDeGeneration needs.
bool ptVisiter(TNetBase* base, const std::vector<std::uint32_t>& numeros, const TPartition::TVisite& visite) {
  TNetGenre* t = TPartition::Table(base);
  for (std::uint32_t n : numeros)
    if (t != nullptr && t->AllerA(n) && visite(n)) return true;
  return false;
}

std::string ptTexteCle(const char* cle) {
  std::string texte;
  TraduireCle(cle, texte);
  return texte;
}

// Runs an order built by the caller, its error into the cumulated result.
bool ptProcedure(TOrdreDBReseauModal* ordre, TResultatParCode** resultat, bool creation) {
  // With no order there is nothing to run: code 3 is reported without a record number, and only
  // when the cumulated result is still empty, so that an earlier error is not replaced.
  if (ordre == nullptr) {
    if (resultat != nullptr && *resultat == nullptr) *resultat = Creer<TResultatParCode>(ModulePartition, 3u, NumeroAucun);
    return false;
  }
  return creation ? ExecuterCreationGenre(ordre, resultat) : ExecuterOrdreGenre(ordre, resultat);
}

// The table is declared on a base: the class-resource kinds wired, the deletion command's
// service installed.
void ptApresDeclaration(TNetGenre* table) {
  CablerRessourcesClasses(table);
  if (table != nullptr) InstallerSuppressionPartitionBase(table->GetBase());
}

}  // namespace

// Three refusals: number 0, a class that is not in the base, and the empty class, which does exist
// as a record and therefore needs its own test.
bool ClasseDePartitionCorrecte(TNetBase* base, std::uint32_t classe) {
  return classe != 0 && TAccesClasses::Existe(base, classe) && classe != TAccesClasses::NumeroVide(base);
}

// constinit has the table built at compile time, so code running during the start of other modules
// can already read it.
constinit const TGenreTable GenreTablePartition{
    .Nom = "PARTITION",
    .ClasseTable = "TNetPartition",
    .Module = ModulePartition,
    .TailleMemoire = sizeof(TPt),
    .TailleReseau = TailleReseauPartition,
    .Champs = ChampsDesPartitions,
    .Index = ptIndex,
    .Verificateurs = VerificateursDesPartitions,
    .Dump = ptDump,
    .Anciennes = ptAnciennes,
    .Ordres = OrdresDesPartitions,
    .Controle = &ptControle,
    .InitialiserModele = &ptInitialiserModele,
    .ApresDeclaration = &ptApresDeclaration,
    .Fusionner = &ptFusionner,
    .TexteSuppression = "Suppression de la partition",
    .TexteSuppressionImpossible = "Suppression impossible pour la Partition",
};

void InitialiserPartitions() { (void)EnregistrerGenre(GenreTablePartition); }

IServicesPartitions* ServicesDesPartitions(TContexteApplication& contexte, std::int32_t numeroBase) {
  return TPartitionsEtat::Installe(contexte, &partitionsCle, numeroBase);
}

void InstallerServicesPartitions(TContexteApplication& contexte, std::int32_t numeroBase,
                                 IServicesPartitions* services) {
  // The key and the base number must be those ServicesDesPartitions looks up, otherwise the
  // services installed would not be found.
  TPartitionsEtat::Installer(contexte, &partitionsCle, numeroBase, services);
}

// ---------------------------------------------------------------------------
// TPartition

TNetGenre* TPartition::Table(TNetBase* base) { return TableDuGenre(base, GenreTablePartition.Nom); }

bool TPartition::LireArticle(TNetBase* base, std::uint32_t partition, TypePartition& article) {
  return ptLire(base, partition, article);
}

// A part without partition gives number 0, which LireArticle refuses, hence 0. Since 0 is also the
// value of black, the answer alone does not tell black from "no partition".
std::uint32_t CouleurPartitionDeLaPartie(TNetBase* base, std::uint32_t partie) {
  TypePartition partition;
  return base != nullptr && TPartition::LireArticle(base, TAccesPartiesDeClasse::GetPartition(base, partie), partition)
             ? partition.CouleurParties
             : 0;
}

bool TPartition::Existe(TNetBase* base, std::uint32_t partition) {
  TNetGenre* t = Table(base);
  return t != nullptr && partition != 0 && t->Existe(partition);
}

std::uint32_t TPartition::GetIdent(TNetBase* base, std::uint32_t partition) {
  TPt p;
  return ptLire(base, partition, p) ? p.Ident : 0;
}

std::uint32_t TPartition::NumeroDIdent(TNetBase* base, std::uint32_t ident) {
  return TNetQo::NumeroDIdentDe(Table(base), ident);
}

bool TPartition::ChercherParIdent(TNetBase* base, std::uint32_t ident) {
  const std::uint32_t n = NumeroDIdent(base, ident);
  return n != 0 && Table(base)->AllerA(n);
}

bool TPartition::ChercherParNom(TNetBase* base, std::uint32_t classe, std::string_view nom) {
  TNetGenre* t = Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return false;
  // Only the two fields of index 3 need filling. The name is written with the field's own length
  // limit, as in the other searches by this key.
  TPt cle;
  cle.Classe = classe;
  EcrireTexteCourt(&cle.Nom, LongueurNomPartition, nom);
  const std::uint32_t n = t->ChercherCle(3, &cle);
  return n != 0 && t->AllerA(n);
}

std::uint32_t TPartition::GetClasse(TNetBase* base, std::uint32_t partition) {
  TPt p;
  return ptLire(base, partition, p) ? p.Classe : 0;
}

std::string TPartition::GetNom(TNetBase* base, std::uint32_t partition) {
  TPt p;
  return ptLire(base, partition, p) ? LireTexteCourt(&p.Nom) : std::string();
}

std::uint8_t TPartition::GetGenerationAutomatique(TNetBase* base, std::uint32_t partition) {
  TPt p;
  return ptLire(base, partition, p) ? p.GenerationAutomatique : 0;
}

// The walk stops on the first match and leaves it current: with kinds 0, 2, 2 in name order and
// kind 2 asked, the second partition is current. When the answer is false, the position is not put
// back.
bool TPartition::PartitionDeGeneration(TNetBase* base, std::uint32_t classe, std::uint8_t generation) {
  return PourChaquePartitionDeClasse(base, classe,
                                     [&](std::uint32_t n) { return GetGenerationAutomatique(base, n) == generation; });
}

bool TPartition::PourChaque(TNetBase* base, std::int32_t index, const TVisite& visite) {
  return ptVisiter(base, ptNumerosSelonIndex(Table(base), index), visite);
}

bool TPartition::PourChaquePartitionDeClasse(TNetBase* base, std::uint32_t classe, const TVisite& visite) {
  return ptVisiter(base, PartitionsDeClasse(base, classe), visite);
}

// Index 4 sorts by generation, so the kinds come in ascending order. The filter runs before the
// first visit: a visit that changes the kind of a later partition does not take it off the list.
bool TPartition::PourChaquePartitionGeneree(TNetBase* base, const TVisite& visite) {
  std::vector<std::uint32_t> generees;
  for (std::uint32_t n : ptNumerosSelonIndex(Table(base), 4)) {
    const std::uint8_t g = GetGenerationAutomatique(base, n);
    if (g >= 1 && g <= GenerationPartitionMaximum) generees.push_back(n);
  }
  return ptVisiter(base, generees, visite);
}

std::vector<std::uint32_t> TPartition::PartitionsDeClasse(TNetBase* base, std::uint32_t classe) {
  std::vector<std::uint32_t> partitions;
  // The whole table is walked and each record read to compare its class, so the cost grows with
  // the partitions of the base, not with those of the class.
  for (std::uint32_t n : ptNumerosSelonIndex(Table(base), 3))
    if (GetClasse(base, n) == classe) partitions.push_back(n);
  return partitions;
}

std::vector<std::uint32_t> TPartition::PartiesDePartition(TNetBase* base, std::uint32_t partition) {
  std::vector<std::uint32_t> parties;
  IRessourcesClasses* classes = RessourcesClasses(base);
  // A missing partition has class 0, which ends the search with an empty list. Otherwise the parts
  // of its class are filtered by partition, in the order the class services give them.
  const std::uint32_t classe = GetClasse(base, partition);
  if (classes == nullptr || classe == 0) return parties;
  for (std::uint32_t p : classes->PartiesDeClasse(classe))
    if (classes->PartitionDePartie(p) == partition) parties.push_back(p);
  return parties;
}

std::string TPartition::GetNomFormate(TNetBase* base, std::uint32_t partition, std::int32_t format) {
  TPt p;
  if (!ptLire(base, partition, p)) return {};
  if (format != 1) return LireTexteCourt(&p.Nom);
  // Class "6A" and name "Groupes" give "<6A> Groupes". Any format other than 1 has already
  // answered with the name alone.
  return "<" + TAccesClasses::GetNom(base, p.Classe) + "> " + LireTexteCourt(&p.Nom);
}

std::string TPartition::CouleurTexte(std::uint32_t couleur) {
  struct TNommee {
    std::uint32_t Valeur;
    const char* Nom;
  };
  // Blue is in the high byte and red in the low one, so 0x0000FF is red and 0xFF0000 blue.
  static constexpr TNommee nommees[] = {
      {0x000000, "clBlack"},  {0x000080, "clMaroon"},     {0x008000, "clGreen"},    {0x008080, "clOlive"},
      {0x800000, "clNavy"},   {0x800080, "clPurple"},     {0x808000, "clTeal"},     {0x808080, "clGray"},
      {0xC0C0C0, "clSilver"}, {0x0000FF, "clRed"},        {0x00FF00, "clLime"},     {0x00FFFF, "clYellow"},
      {0xFF0000, "clBlue"},   {0xFF00FF, "clFuchsia"},    {0xFFFF00, "clAqua"},     {0xFFFFFF, "clWhite"},
      {0xC0DCC0, "clMoneyGreen"}, {0xF0CAA6, "clSkyBlue"}, {0xF0FBFF, "clCream"},   {0xA4A0A0, "clMedGray"},
  };
  // All 32 bits are compared. 0x800080 gives "clPurple"; 0xFFFF80 is not in the list and gives
  // "$00FFFF80".
  for (const TNommee& n : nommees)
    if (n.Valeur == couleur) return n.Nom;
  char texte[16];
  std::snprintf(texte, sizeof texte, "$%08X", couleur);
  return texte;
}

std::string TPartition::GenerationTexte(std::uint8_t generation) {
  // The rank in the array is the generation kind, so the order of these keys must not change.
  static constexpr const char* cles[] = {
      "WinPartieDeClasseGenerationManuelle", "WinPartieDeClasseGenerationPourMatiere",
      "WinPartieDeClasseGenerationPourDedoublement", "WinPartieDeClasseGenerationPourUnTiersDeuxTiers"};
  return generation < std::size(cles) ? ptTexteCle(cles[generation]) : std::string();
}

std::uint32_t TPartition::Utilisations(TNetBase* base, std::uint32_t partition, std::uint32_t drapeaux) {
  std::uint32_t utilisations = 0;
  if (!Existe(base, partition)) return 0;
  // The parts serve two of the bits; they are gathered once, and not at all when neither bit is
  // asked.
  const bool partiesDemandees = (drapeaux & (UtilisationPartitionAvecParties | UtilisationPartitionPartieUtilisee)) != 0;
  const std::vector<std::uint32_t> parties = partiesDemandees ? PartiesDePartition(base, partition)
                                                              : std::vector<std::uint32_t>{};
  if ((drapeaux & UtilisationPartitionAvecParties) != 0 && !parties.empty())
    utilisations |= UtilisationPartitionAvecParties;
  if ((drapeaux & UtilisationPartitionParPrecisions) != 0) {
    std::vector<std::uint32_t> saisies;
    if (SaisiesPrecisionDePartition(base, saisies, partition) != 0) utilisations |= UtilisationPartitionParPrecisions;
  }
  // Without services the bit stays clear. One used part is enough to set it, so the loop stops
  // there. With flags 10 (2 + 8) and two parts, neither used, the answer is 2.
  if ((drapeaux & UtilisationPartitionPartieUtilisee) != 0)
    if (IServicesPartitions* s = ptServices(base))
      for (std::uint32_t p : parties)
        if (s->PartieUtilisee(p)) {
          utilisations |= UtilisationPartitionPartieUtilisee;
          break;
        }
  return utilisations;
}

bool TPartition::EstUtilisee(TNetBase* base, std::uint32_t partition) {
  // Of the two bits asked, only 8 can come back. A partition that merely has parts, or is used
  // only by precisions, therefore answers false here.
  return Utilisations(base, partition, UtilisationPartitionVide | UtilisationPartitionPartieUtilisee) != 0;
}

void TPartition::InitialiserArticle(TNetBase* base, TypePartition& article) {
  article = TPt{};
  article.Classe = TAccesClasses::NumeroVide(base);
  article.GenerationAutomatique = GenerationPartitionManuelle;
}

bool TPartition::CreerSurModele(TNetBase* base, const TypePartition& modele, TResultatParCode** resultat,
                                std::uint8_t mode) {
  auto* ordre = dynamic_cast<TOrdreGenreCreation*>(
      CreerOrdreGenre(GenreTablePartition, "TOrdreCreerPartitionSurModele", Table(base), mode));
  // A null order is not reported here; ptProcedure does it.
  if (ordre != nullptr) {
    const auto* octets = reinterpret_cast<const std::uint8_t*>(&modele);
    // The model is copied as raw bytes, so TypePartition has to remain plain data: a member that
    // owns memory, such as a std::string, would be duplicated without its constructor.
    ordre->Modele.assign(octets, octets + sizeof modele);
  }
  return ptProcedure(ordre, resultat, true);
}

bool TPartition::Creer(TNetBase* base, std::string_view nom, std::uint32_t classe, std::uint8_t generation,
                       TResultatParCode** resultat, std::uint8_t mode) {
  return ptProcedure(CreerOrdreCreerPartition(Table(base), nom, classe, generation, mode), resultat, true);
}

bool TPartition::Supprimer(TNetBase* base, std::uint32_t partition, bool gestionParEleve, bool forcer,
                           TResultatParCode** resultat, std::uint8_t mode) {
  TNetGenre* t = Table(base);
  const TPositionGardee garde(t);
  if (t != nullptr) (void)t->AllerA(partition);  // a missing partition: the order answers 3
  const TParametreOrdre p[] = {{"GestionParEleve", gestionParEleve}, {"ForcerSiParDefaut", forcer}};
  // The parameters are passed by name, so these strings have to match those the order declares.
  TOrdreDBReseauModal* ordre = CreerOrdreAbstrait(t, "TOrdreSupprimerPartition", p, mode);
  // The target is also given by number: if AllerA failed, the current record may be another
  // partition, and the order must still refer to the one asked for.
  if (auto* u = dynamic_cast<TOrdreDBReseauUnitaire*>(ordre)) u->SetNumeroCible(partition);
  return ptProcedure(ordre, resultat, false);
}

bool TPartition::SupprimerTableau(TNetBase* base, const std::vector<std::uint32_t>& partitions, bool gestionParEleve,
                                  TResultatParCode** resultat, std::uint8_t mode) {
  // The array remains owned here and is only lent to the order; it lives until ptProcedure has
  // returned.
  auto tableau = CreerPossede<TArrayOfNumero>();
  for (std::uint32_t n : partitions) (void)tableau->Ajouter(n);  // the rank is not needed
  const TParametreOrdre p{"GestionParEleve", gestionParEleve};
  return ptProcedure(CreerOrdreAbstrait(Table(base), "TOrdreSupprimerTableauDePartitions",
                                        std::span<const TParametreOrdre>(&p, 1), mode, tableau.get()),
                     resultat, false);
}

bool TPartition::ModifierNom(TNetBase* base, std::uint32_t partition, std::string_view nom,
                             TResultatParCode** resultat, std::uint8_t mode) {
  TNetGenre* t = Table(base);
  // Checked here so that the error names the partition. It also covers a missing table, since
  // Existe is false without one; t is therefore not null below.
  if (!Existe(base, partition)) {
    // The namespace is spelled out because inside the class Creer would mean TPartition::Creer.
    if (resultat != nullptr && *resultat == nullptr) *resultat = brevanor::Creer<TResultatParCode>(ModulePartition, 3u, partition);
    return false;
  }
  const TPositionGardee garde(t);
  (void)t->AllerA(partition);  // it exists
  // The order receives the table but no partition number, so the record has to be made current
  // before this call.
  return ptProcedure(CreerOrdreModifierNomPartition(t, nom, mode), resultat, false);
}

bool TPartition::ModifierGenerationAutomatique(TNetBase* base, std::uint32_t partition, std::uint8_t generation,
                                               TResultatParCode** resultat, std::uint8_t mode) {
  TNetGenre* t = Table(base);
  const TPositionGardee garde(t);
  if (t != nullptr) (void)t->AllerA(partition);  // a missing partition: the order answers 3
  const TParametreOrdre p{"_GenerationAutomatique", std::uint32_t{generation}};
  TOrdreDBReseauModal* ordre = CreerOrdreAbstrait(t, "TOrdreModifierGenerationAutomatiquePartition",
                                                  std::span<const TParametreOrdre>(&p, 1), mode);
  if (auto* u = dynamic_cast<TOrdreDBReseauUnitaire*>(ordre)) u->SetNumeroCible(partition);
  return ptProcedure(ordre, resultat, false);
}

bool TPartition::MettreAJourCouleursDeClasse(TNetBase* base, std::uint32_t classe) {
  TResultatParCode* r = nullptr;
  const bool reussi =
      ptProcedure(CreerOrdreMettreAJourCouleurDesPartitionsDeClasse(Table(base), classe, 0), &r, false);
  // The error is dropped: the caller learns only whether the update succeeded.
  Liberer(r);
  return reussi;
}

bool TPartition::MettreAJourToutesLesCouleurs(TNetBase* base) {
  bool tous = true;
  (void)TAccesClasses::PourChaque(base, [&](std::uint32_t classe) {
    // The visit answers false even after a failure, so the walk goes on and the remaining classes
    // are still updated.
    if (!MettreAJourCouleursDeClasse(base, classe)) tous = false;
    return false;
  });
  return tous;
}

bool TPartition::QualifierPartitionsGenerees(TNetBase* base) {
  bool tous = true;
  // The numbers are gathered beforehand because a new name moves the record within index 3; a live
  // walk could then skip a partition or meet it twice.
  for (std::uint32_t n : ptNumerosSelonIndex(Table(base), 3)) {
    if (!Existe(base, n)) continue;
    const std::uint8_t genre = GenreDeNomDePartition(base, GetNom(base, n));
    if (genre == 0) continue;
    TResultatParCode* r = nullptr;
    bool reussi = false;
    // Here the name is kept and the kind is brought into line with it. In the other cases the name
    // is given up, which frees it for a generated partition.
    if (genre == GenerationPartitionDedoublement && PartiesDePartition(base, n).size() == 2) {
      reussi = ModifierGenerationAutomatique(base, n, GenerationPartitionDedoublement, &r, 0);
    } else {
      const std::string nom = NomLibreDePartition(base, n);
      // With no free name found the partition is left unchanged and counts as a failure, but the
      // loop continues.
      reussi = !nom.empty() && ModifierNom(base, n, nom, &r, 0);
    }
    Liberer(r);
    if (!reussi) tous = false;
  }
  return tous;
}

// ---------------------------------------------------------------------------
// The names of generated partitions

std::uint8_t GenreDeNomDePartition(TNetBase* base, std::string_view nom) {
  IServicesPartitions* s = ptServices(base);
  if (s == nullptr) return 0;
  const std::array<std::string, 3> noms = s->NomsPartitionsGenerees();
  // The names stand in the order of kinds 2, 3 and 4, hence k + 2: a match on the first gives 2.
  // An empty setting is skipped, or it would match a partition without a name. If two settings are
  // equal, the lower kind wins.
  for (std::size_t k = 0; k < noms.size(); ++k)
    if (!noms[k].empty() && platform::ComparerTexteLocale(nom, noms[k]) == 0) return static_cast<std::uint8_t>(k + 2);
  return 0;
}

std::string NomLibreDePartition(TNetBase* base, std::uint32_t partition) {
  TPt p;
  TNetGenre* t = TPartition::Table(base);
  if (!ptLire(base, partition, p) || t == nullptr) return {};
  const std::string nom = LireTexteCourt(&p.Nom);
  for (std::uint32_t i = 1; i <= 1000; ++i) {
    const std::string suffixe = "_" + std::to_string(i);
    // The name gives way to the suffix, not the reverse, or the number would be cut off. With 12
    // characters, "_1" leaves 10 and "Dedoublement" becomes "Dedoubleme_1"; "_10" leaves 9 and
    // gives "Dedoublem_10".
    const std::size_t place = LongueurNomPartition - suffixe.size();
    const std::string candidat = platform::PremiersCaracteres(nom, place) + suffixe;
    TPt cle;
    cle.Classe = p.Classe;
    EcrireTexteCourt(&cle.Nom, LongueurNomPartition, candidat);
    // 0 means that no partition of this class has the name; the same name in another class does
    // not count, as the class is part of the key.
    if (t->ChercherCle(3, &cle) == 0) return candidat;
  }
  return {};
}

}  // namespace brevanor
