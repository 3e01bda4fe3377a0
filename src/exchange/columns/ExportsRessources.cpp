/*
 * Provides what the resource exports have in common: the name of a resource in a cell, the lookup
 * of features, the order of lists, the walk over listed rows and the run that rolls its
 * transaction back. A kind's Debut lists its rows. For kinds that list plain numbers, Suivant
 * takes them through NumeroSuivant, which also moves the row counter. A row that cannot be read
 * passes through EchecLigne into Echecs and ends the walk. ExporterSansModifierBase empties Echecs
 * before the walk and throws a report afterwards if anything was noted, so the two must stay
 * paired.
 */
#include "exchange/columns/ExportsRessources.h"

#include <algorithm>
#include <optional>

#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "exchange/columns/ExportsServices.h"
#include "model/courses/Classes.h"
#include "model/courses/Professeurs.h"
#include "model/orders/Genres.h"
#include "model/people/Salles.h"
#include "model/reference/OutilDuree.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "netbase/NetBase.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"
#include "platform/Collation.h"
#include "platform/Dates.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {

// ---- Naming ----------------------------------------------------------------------------

void AjouterNomRessource(TNetBase* base, std::uint8_t genre, std::uint32_t numero, std::uint8_t options,
                         std::string_view separateur, bool abreviation, std::string& texte) {
  // The name is built apart from texte, so a record that cannot be read leaves texte as it was,
  // without a dangling separator.
  std::string nom;
  bool existe = false;
  switch (genre) {
    case NomRessourceProfesseur: {
      TypeProfesseur p;
      existe = TAccesProfesseurs::LireArticle(base, numero, p);
      if (!existe) break;
      if (abreviation) {
        nom = LireTexteCourt(&p.AbreviationNom);
      } else {
        nom = LireTexteCourt(&p.Nom);
        const std::string prenom = LireTexteCourt(&p.Prenom);
        if ((options & AvecPrenom) != 0 && !prenom.empty()) nom += "/" + prenom;
      }
      break;
    }
    case NomRessourceGroupe: {
      TypeGroupe g;
      existe = TAccesGroupes::LireArticle(base, numero, g);
      if (!existe) break;
      nom = LireTexteCourt(&g.Nom);
      if ((options & AvecComposantes) != 0) {
        std::string composantes;
        // The components gather in a text of their own, so the separator starts afresh inside the
        // braces: group G1 with classes 6A and 6B and separator "+" gives "G1{6A+6B}". The options
        // pass down unchanged, so PartieNomLong also reaches the parts.
        TRelationGroupeComposante::ParcourirComposantesGroupe(base, numero, [&](std::uint8_t g2, std::uint32_t c) {
          AjouterNomRessource(base, g2, c, options, separateur, abreviation, composantes);
          return 0u;
        });
        nom += "{" + composantes + "}";
      }
      break;
    }
    case NomRessourceClasse: {
      TypeClasse c;
      existe = TAccesClasses::LireArticle(base, numero, c);
      if (existe) nom = LireTexteCourt(&c.Nom);
      break;
    }
    case NomRessourcePartie: {
      TypePartieDeClasse p;
      existe = TAccesPartiesDeClasse::LireArticle(base, numero, p);
      if (existe) nom = TAccesPartiesDeClasse::GetNomFormate(base, numero, (options & PartieNomLong) != 0 ? 3 : 0);
      break;
    }
    case NomRessourceSalle: {
      TypeSalle s;
      existe = TAccesSalles::LireArticle(base, numero, s);
      if (existe) nom = LireTexteCourt(&s.Nom);
      break;
    }
    default: break;
  }
  if (!existe) return;
  if (!texte.empty()) texte += separateur;
  texte += nom;
}

// ---- Services --------------------------------------------------------------------------

namespace {

// The switches of the student fields, which the feature editor does not show.
constexpr TFonctionnaliteDeclaree exportFonctionnalitesEleves[] = {
    {"AnneePrecedente", 47}, {"InfosSortieEleves", 48}, {"StatutsEleves", 49}, {"AdhesionTransport", 50}};

// The program's table is searched first, so a name present in both tables resolves to its entry
// there.
const TFonctionnaliteDeclaree* exportFonctionnalite(std::string_view nom) {
  for (const TFonctionnaliteDeclaree& f : TableFonctionnalites())
    if (f.Nom == nom) return &f;
  for (const TFonctionnaliteDeclaree& f : exportFonctionnalitesEleves)
    if (f.Nom == nom) return &f;
  return nullptr;
}

constexpr TChaineDeRessource RS_LigneIllisible{"ExportsRessources_RS_LigneIllisible",
                                               "Ligne %d : l'élément %s n'a pas pu être lu."};

// The sort names of a resource of the lists: a teacher's name, then first name; another
// resource's name (a class part by class, partition, then its own name).
std::pair<std::string, std::string> exportNomTri(TNetBase* base, std::uint8_t genre, std::uint32_t numero) {
  if (genre == NomRessourceProfesseur) {
    TypeProfesseur p;
    if (!TAccesProfesseurs::LireArticle(base, numero, p)) return {};
    return {LireTexteCourt(&p.Nom), LireTexteCourt(&p.Prenom)};
  }
  std::string nom;
  // The text starts empty and components are not asked for, so the empty separator has no effect.
  AjouterNomRessource(base, genre, numero, genre == NomRessourcePartie ? PartieNomLong : 0, "", false, nom);
  return {nom, {}};
}

}  // namespace

TServicesExportRessources::~TServicesExportRessources() = default;

bool TServicesExportRessources::Fonctionnalite(std::string_view nom) const {
  // With "A+B", the first turn tests "A" and moves debut to 2; the second finds no "+", tests "B"
  // and returns true. On that last turn plus - debut is a huge count, which substr cuts at the end
  // of the text. An unknown name reads as 0 and makes the whole request false.
  for (std::size_t debut = 0;;) {
    const std::size_t plus = nom.find('+', debut);
    if (FonctionnaliteEnsemble(nom.substr(debut, plus - debut)) == 0) return false;
    if (plus == std::string_view::npos) return true;
    debut = plus + 1;
  }
}

std::uint8_t TServicesExportRessources::FonctionnaliteEnsemble(std::string_view nom) const {
  const TFonctionnaliteDeclaree* f = exportFonctionnalite(nom);
  // The byte is returned whole because a set feature keeps one member per bit. An unknown name, or
  // an offset outside the byte table, reads as 0, that is, off.
  return f != nullptr && f->Octet < Fonctionnalites.Octets.size() ? Fonctionnalites.Octets[f->Octet] : 0;
}

void TServicesExportRessources::DefinirFonctionnalite(std::string_view nom, std::uint8_t valeur) {
  const TFonctionnaliteDeclaree* f = exportFonctionnalite(nom);
  // An unknown name is ignored without any report.
  if (f != nullptr && f->Octet < Fonctionnalites.Octets.size()) Fonctionnalites.Octets[f->Octet] = valeur;
}

void TServicesExportRessources::Ordonner(TNetBase* base, std::uint8_t genre, std::vector<std::uint32_t>& numeros) {
  std::vector<std::pair<std::pair<std::string, std::string>, std::uint32_t>> noms;
  noms.reserve(numeros.size());
  // The names are read once, before the sort, so the comparison does not go back to the base.
  for (std::uint32_t n : numeros) noms.emplace_back(exportNomTri(base, genre, n), n);
  std::stable_sort(noms.begin(), noms.end(), [](const auto& a, const auto& b) {
    int c = platform::ComparerTexteLocale(a.first.first, b.first.first);
    if (c == 0) c = platform::ComparerTexteLocale(a.first.second, b.first.second);
    // Equal names fall back on the number, so the result does not depend on the order the numbers
    // came in.
    return c != 0 ? c < 0 : a.second < b.second;
  });
  for (std::size_t i = 0; i < noms.size(); ++i) numeros[i] = noms[i].second;
}

TDuree TServicesExportRessources::Occupation(std::uint8_t /*genre*/, std::uint32_t /*numero*/) { return TDuree(0); }

bool TServicesExportRessources::EstAffichageCourant(std::string_view /*groupe*/, std::string_view /*onglet*/,
                                                    std::string_view /*affichage*/) {
  return false;
}

IContenuListeServices* TServicesExportRessources::ContenuListeServices() { return ListeServicesAffichee(); }

// ---- The shape of a kind ---------------------------------------------------------------

std::string TTexteColonneExport::Texte() const {
  // A resource string wins over a key when both are set.
  if (Ressource != nullptr) return Rang != 0 ? TexteRessourceFormate(*Ressource, {Rang}) : TexteRessource(*Ressource);
  if (Cle == nullptr) return {};
  return Rang != 0 ? Formater(TexteTraduit(Cle), {Rang}) : TexteTraduit(Cle);
}

TExportEnColonnesRessource::TExportEnColonnesRessource(TNetBase* base, TServicesExportRessources* services,
                                                       const TProprietes* options)
    : TExportationEnColonnes(options), Base(base), Services(services != nullptr ? *services : servicesDefaut_) {}

TExportEnColonnesRessource::~TExportEnColonnesRessource() = default;

void TExportEnColonnesRessource::DeclarerOption(std::string_view nom, bool defaut) {
  TypeValeurProp valeur;
  // A value already in the bag is kept, so the caller's choice wins over the default.
  if (!Options->Trouver(nom, valeur)) Options->Ajouter(nom, ValeurPropBooleen(defaut ? 1 : 0));
}

void TExportEnColonnesRessource::DeclarerOption(std::string_view nom, std::string_view defaut) {
  TypeValeurProp valeur;
  if (!Options->Trouver(nom, valeur)) Options->Ajouter(nom, ValeurPropChaine(defaut));
}

void TExportEnColonnesRessource::DeclarerOptionCardinal(std::string_view nom, std::uint32_t defaut) {
  TypeValeurProp valeur;
  if (!Options->Trouver(nom, valeur)) Options->Ajouter(nom, ValeurPropCardinal(defaut));
}

void TExportEnColonnesRessource::NoterEchec(std::string ligne) { Echecs.push_back(std::move(ligne)); }

bool TExportEnColonnesRessource::EchecLigne(std::int32_t rang, std::uint32_t numero) {
  // The number goes in as text because the message expects %s: rank 3 and number 120 give "Ligne 3
  // : l'élément 120 n'a pas pu être lu."
  NoterEchec(TexteRessourceFormate(RS_LigneIllisible, {rang, std::to_string(numero)}));
  return false;
}

bool TExportEnColonnesRessource::NumeroSuivant(std::uint32_t& numero, std::int64_t maximum) {
  if (Suivante == 0) DefinirMaximumProgression(maximum < 0 ? static_cast<std::int64_t>(Lignes.size()) : maximum);
  if (Suivante >= Lignes.size()) return false;
  numero = Lignes[Suivante++];
  // The row is counted before its record is checked, so Compteur already holds the rank of a row
  // that then fails.
  ++Compteur;
  return true;
}

std::string TexteDateExport(double date) {
  return date == 0 ? std::string() : platform::FormaterDate(platform::ParametresRegionaux()->FormatDateCourte, date);
}

std::string TExportEnColonnesRessource::TexteDureeDe(TDuree duree) const {
  std::string texte;
  // The display mode of durations comes from the base's context; without one the text falls back
  // to hours and minutes.
  if (Base != nullptr && Base->Contexte() != nullptr) {
    TOutilDuree::FormaterDuree(*Base->Contexte(), duree, texte);
  } else {
    TOutilDuree::FormaterEnHeuresEtMinutes(duree, texte);
  }
  return texte;
}

// ---- The run ---------------------------------------------------------------------------

int ExporterSansModifierBase(TNetBase* base, TExportationEnColonnes& exportation, TSourceExport& sink,
                             IProgressionEchange* progression, TPossede<TProprietes>* options) {
  std::string refus;
  if (!exportation.PeutExporter(refus)) throw EExceptionImportExport(refus);
  auto* produit = dynamic_cast<TNetBaseZoK*>(base);
  std::optional<TTransactionGardee> transaction;
  // The transaction is opened just for a base of this type; with another type the walk runs
  // without one.
  if (produit != nullptr) transaction.emplace(produit->DebuterTransactionSansJournal());
  // The rollback sits in a destructor so that it happens on a normal return and on any exception
  // alike. The guard is declared after the transaction and is therefore destroyed first, while the
  // transaction still exists.
  struct TAnnulation {
    std::optional<TTransactionGardee>& t;
    ~TAnnulation() {
      if (t) t->Annuler();
    }
  } annulation{transaction};
  auto* ressource = dynamic_cast<TExportEnColonnesRessource*>(&exportation);
  // The same export object can be run again, so failures of an earlier run must not count in this
  // one.
  if (ressource != nullptr) ressource->Echecs.clear();
  std::vector<std::string> lignes;
  int ecrits = 0;
  try {
    ecrits = exportation.Exporter(sink, progression, options);
  } catch (const ERapportErreurImportExport& rapport) {
    lignes = rapport.Lignes;
  }
  // A row that fails makes Suivant return false, just as the end of the list does. This merge is
  // what tells the two apart and turns the run into a failure.
  if (ressource != nullptr) lignes.insert(lignes.end(), ressource->Echecs.begin(), ressource->Echecs.end());
  if (!lignes.empty()) throw ERapportErreurImportExport(MessageExportIncomplet(), std::move(lignes));
  return ecrits;
}

}  // namespace brevanor
