/*
 * Describes orders as data, builds them by class name and checks that a kind really declares them.
 * Three constant tables give each order's base, its parameters and its text widths; OrdreAbstrait
 * searches them together with the lists of other modules. CreerOrdreAbstrait is the path the named
 * constructors at the end share: it asks the kind for the order, turns each parameter name into a
 * property index and stores the value with the setter that fits its type, cutting texts on the
 * way. DefautOrdresAbstraits compares such tables with the classes declared.
 */
#include "model/reference/classparts/OrdresAbstraits.h"

#include <stdexcept>

#include "core/objects/Serialisation.h"
#include "model/courses/Classes.h"
#include "model/courses/Mef.h"
#include "model/orders/Genres.h"
#include "model/orders/OrdresAbstraitsReferences.h"
#include "model/orders/OrdresDB.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/TableGenre.h"
#include "model/reference/classparts/GroupesGEP.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

using BOA = BaseOrdreAbstrait;

// A width of 0 marks a parameter that is not a text. No row here fixes a Type, so the check of a
// kind looks at the parameter's name alone. Creation and rename give Nom the same width, so that
// both cut a name alike.
constexpr TOrdreAbstrait abstraitsPartitions[] = {
    {"TOrdreCreerPartitionsParDefaut", BOA::Modal},
    {"TOrdreCreerPartitionSurModele", BOA::Creation},
    {"TOrdreCreerPartition", BOA::Creation,
     {{{"Nom", LongueurNomPartition}, {"NumeroClasse", 0}, {"_GenerationAutomatique", 0}}}},
    {"TOrdreSupprimerPartition", BOA::Unitaire, {{{"GestionParEleve", 0}, {"ForcerSiParDefaut", 0}}}},
    {"TOrdreSupprimerTableauDePartitions", BOA::Tableau, {{{"GestionParEleve", 0}}}},
    {"TOrdreModifierNomPartition", BOA::Unitaire, {{{"Nom", LongueurNomPartition}}}},
    {"TOrdreModifierCouleurPartiesPartition", BOA::Unitaire, {{{"CouleurParties", 0}}}},
    {"TOrdreModifierCouleurPartiesTableauPartitions", BOA::Tableau, {{{"CouleurParties", 0}}}},
    {"TOrdreModifierGenerationAutomatiquePartition", BOA::Unitaire, {{{"_GenerationAutomatique", 0}}}},
    {"TOrdreMettreAJourCouleurDesPartitionsDeClasse", BOA::Modal, {{{"NumeroClasse", 0}}}},
};
constexpr TOrdreAbstrait abstraitsModalites[] = {
    {"TOrdreCreerModaliteParDefaut", BOA::Modal},
    {"TOrdreCreerModaliteSurModele", BOA::Creation},
    {"TOrdreCreerModalite", BOA::Creation,
     {{{"NumeroModaliteGEP", 0}, {"Code", LongueurCodeModalite}, {"Libelle", LongueurLibelleModalite}}}},
    {"TOrdreSupprimerModalite", BOA::Unitaire, {{{"ForcerSiParDefaut", 0}}}},
    {"TOrdreModifierModaliteGEPModalite", BOA::Unitaire, {{{"NumeroModaliteGEP", 0}}}},
    {"TOrdreModifierModaliteGEPTableauModalite", BOA::Tableau, {{{"NumeroModaliteGEP", 0}}}},
    {"TOrdreModifierCodeModalite", BOA::Unitaire, {{{"Code", LongueurCodeModalite}}}},
    {"TOrdreModifierLibelleModalite", BOA::Unitaire, {{{"Libelle", LongueurLibelleModalite}}}},
    {"TOrdreTraiterCorrespondancesModalites", BOA::Modal},
};
constexpr TOrdreAbstrait abstraitsNiveaux[] = {
    {"TOrdreCreerNiveauxParDefaut", BOA::Modal},
    {"TOrdreCreerNiveauSurModele", BOA::Creation},
    {"TOrdreCreerNiveau", BOA::Creation, {{{"Libelle", LongueurLibelleNiveau}}}},
    {"TOrdreSupprimerNiveau", BOA::Unitaire, {{{"ForcerSiParDefaut", 0}}}},
    {"TOrdreModifierLibelleNiveau", BOA::Unitaire, {{{"Libelle", LongueurLibelleNiveau}}}},
};

// Base expected of an order that is a row of the kind. Modal leaves the switch and shares the
// final return, so a value outside the enumeration would also get the modal base.
const TClasse& abstraitBase(BOA base) {
  switch (base) {
    case BOA::Creation: return ClasseOrdreGenreCreation();
    case BOA::Unitaire: return ClasseOrdreGenreUnitaire();
    case BOA::Tableau: return ClasseOrdreGenreTableau();
    case BOA::Modal: break;
  }
  return ClasseOrdreGenreModal();
}

// The system's order base of a class of its own.
const TClasse& abstraitBaseSysteme(BOA base) {
  switch (base) {
    case BOA::Creation: return TOrdreDBReseauCreation::ClasseStatique();
    case BOA::Unitaire: return TOrdreDBReseauUnitaire::ClasseStatique();
    case BOA::Tableau: return TOrdreDBReseauTableau::ClasseStatique();
    case BOA::Modal: break;
  }
  return TOrdreDBReseauModal::ClasseStatique();
}

// The index found is what the order's setters take, so it depends on the order in which the class
// declares its properties. The match is exact, case included, and -1 means the class does not
// publish the name.
std::int32_t abstraitParametre(const TClasse& classe, std::string_view nom) {
  const auto proprietes = classe.ProprietesDeclarees();
  for (std::size_t i = 0; i < proprietes.size(); ++i)
    if (proprietes[i].nom != nullptr && nom == proprietes[i].nom) return static_cast<std::int32_t>(i);
  return -1;
}

// An unknown order, an unlisted parameter and one that is not a text all give 0, which the caller
// takes as no cutting.
std::uint32_t abstraitLargeur(const TOrdreAbstrait* ordre, std::string_view nom) {
  if (ordre != nullptr)
    for (const TParametreAbstrait& p : ordre->Parametres)
      if (p.Nom != nullptr && nom == p.Nom) return p.Largeur;
  return 0;
}

TOrdreDBReseauModal* abstraitTexte(TNetGenre* table, const char* classe, const char* nom, std::string_view texte,
                                   std::uint8_t mode) {
  // The one parameter lives on the stack and is lent as a span of length 1, which is enough
  // because CreerOrdreAbstrait has stored its value by the time it returns.
  const TParametreOrdre p{nom, texte};
  return CreerOrdreAbstrait(table, classe, std::span<const TParametreOrdre>(&p, 1), mode);
}

}  // namespace

std::span<const TOrdreAbstrait> OrdresAbstraitsPartitions() { return abstraitsPartitions; }
std::span<const TOrdreAbstrait> OrdresAbstraitsModalites() { return abstraitsModalites; }
std::span<const TOrdreAbstrait> OrdresAbstraitsNiveaux() { return abstraitsNiveaux; }

// Searches the lists in turn and returns the first match, as a pointer into the list. The orders
// of a list left out here can still be built, but CreerOrdreAbstrait then finds no width and
// passes their texts uncut.
const TOrdreAbstrait* OrdreAbstrait(std::string_view classe) {
  for (auto liste : {OrdresAbstraitsPartitions(), OrdresAbstraitsModalites(), OrdresAbstraitsNiveaux(),
                     OrdresAbstraitsClasses(), OrdresAbstraitsGroupesGEP(), OrdresAbstraitsMEF(),
                     OrdresAbstraitsGrades(), OrdresAbstraitsMEFGEP(), OrdresAbstraitsContrats(),
                     OrdresAbstraitsDisciplinesGEP(), OrdresAbstraitsPonderations(),
                     OrdresAbstraitsEtablissementsVS(), OrdresAbstraitsLettresType(), OrdresAbstraitsCivilites()})
    for (const TOrdreAbstrait& o : liste)
      if (classe == o.Classe) return &o;
  return nullptr;
}

// Goes on after a mismatch so that one call reports them together, on lines such as
// "TOrdreCreerNiveau: sans Libelle". Only a missing class skips the other checks, as there is
// nothing left to compare.
std::string DefautOrdresAbstraits(const TGenreTable& genre, std::span<const TOrdreAbstrait> ordres) {
  std::string defauts;
  auto noter = [&](std::string_view classe, std::string_view defaut) {
    defauts.append(classe).append(": ").append(defaut).append("\n");
  };
  for (const TOrdreAbstrait& o : ordres) {
    // A row of the kind, or a class of its own registered beside the rows (on the system's base
    // of the abstract order).
    const TClasse* ligne = genre.Ordre(o.Classe);
    const TClasse* base = &abstraitBase(o.Base);
    if (ligne == nullptr) {
      ligne = TGestionnaireNomsDeClasse::Trouver(o.Classe);
      base = &abstraitBaseSysteme(o.Base);
    }
    if (ligne == nullptr) {
      noter(o.Classe, "absent");
      continue;
    }
    // Only the direct parent is compared: a class derived from the expected base through another
    // one is reported.
    if (ligne->Parent() != base) noter(o.Classe, "autre base");
    for (const TParametreAbstrait& p : o.Parametres) {
      // Unused slots of the eight have a null name.
      if (p.Nom == nullptr) continue;
      // A name not published is reported as such; otherwise the declared type is compared, but
      // only if the row fixes one. For a parameter Actif fixed as BOOLEAN and declared INTEGER,
      // the reason reads "Actif en INTEGER, attendu BOOLEAN".
      const std::int32_t i = abstraitParametre(*ligne, p.Nom);
      if (i < 0)
        noter(o.Classe, std::string("sans ") + p.Nom);
      else if (const char* type = ligne->ProprietesDeclarees()[static_cast<std::size_t>(i)].nomDuType;
               p.Type != nullptr && (type == nullptr || std::string_view(type) != p.Type))
        noter(o.Classe, std::string(p.Nom) + " en " + (type != nullptr ? type : "?") + ", attendu " + p.Type);
    }
  }
  return defauts;
}

TOrdreDBReseauModal* CreerOrdreAbstrait(TNetGenre* table, std::string_view classe,
                                        std::span<const TParametreOrdre> valeurs, std::uint8_t mode,
                                        TArrayOfNumero* tableau) {
  if (table == nullptr) return nullptr;
  // The holder frees the order if a later step throws; release at the end hands it to the caller.
  TPossede<TOrdreDBReseauModal> ordre(CreerOrdreGenre(table->Genre(), classe, table, mode, tableau));
  if (ordre == nullptr) return nullptr;
  const TOrdreAbstrait* abstrait = OrdreAbstrait(classe);
  for (const TParametreOrdre& p : valeurs) {
    const std::int32_t i = abstraitParametre(ordre->Classe(), p.Nom);
    // A wrong parameter name is a mistake in the calling code, not a state of the data, so it
    // throws where a missing table or row gives nil.
    if (i < 0) throw std::logic_error(std::string(classe) + " ne publie pas " + p.Nom);
    if (const auto* c = std::get_if<std::uint32_t>(&p.Valeur)) {
      ordre->SetCardinal(i, *c);
    } else if (const auto* b = std::get_if<bool>(&p.Valeur)) {
      ordre->SetBooleen(i, *b);
    } else if (const auto* e = std::get_if<std::int32_t>(&p.Valeur)) {
      ordre->SetEntier(i, *e);
    } else if (const auto* d = std::get_if<double>(&p.Valeur)) {
      // A double says nothing of its meaning, so the declared type chooses: TDateTime is stored as
      // a date, TypeDureeStockee is first converted to its stored form, and another or missing
      // type name takes the plain real.
      const char* type = ordre->Classe().ProprietesDeclarees()[static_cast<std::size_t>(i)].nomDuType;
      if (type != nullptr && std::string_view(type) == "TDateTime")
        ordre->SetDateHeure(i, *d);
      else if (type != nullptr && std::string_view(type) == "TypeDureeStockee")
        ordre->SetDuree(i, TypeDureeStockee::VersStockee(TDuree(*d)));
      else
        ordre->SetReel(i, *d);
    } else {
      const std::string_view texte = std::get<std::string_view>(p.Valeur);
      // With Code at width 2, "ABC" is stored as "AB"; with width 0 the text goes in whole.
      const std::uint32_t largeur = abstraitLargeur(abstrait, p.Nom);
      ordre->SetChaine(i, largeur != 0 ? platform::PremiersCaracteres(texte, largeur) : std::string(texte));
    }
  }
  return ordre.release();
}

TOrdreDBReseauModal* CreerOrdreCreerPartition(TNetGenre* table, std::string_view nom, std::uint32_t classe,
                                              std::uint8_t generation, std::uint8_t mode) {
  // The explicit uint32_t matters: a bare uint8_t would promote to int and pick the signed
  // alternative of the variant, so the value would go through SetEntier instead of SetCardinal.
  const TParametreOrdre p[] = {
      {"Nom", nom}, {"NumeroClasse", classe}, {"_GenerationAutomatique", std::uint32_t{generation}}};
  return CreerOrdreAbstrait(table, "TOrdreCreerPartition", p, mode);
}
TOrdreDBReseauModal* CreerOrdreMettreAJourCouleurDesPartitionsDeClasse(TNetGenre* table, std::uint32_t classe,
                                                                        std::uint8_t mode) {
  const TParametreOrdre p{"NumeroClasse", classe};
  return CreerOrdreAbstrait(table, "TOrdreMettreAJourCouleurDesPartitionsDeClasse",
                            std::span<const TParametreOrdre>(&p, 1), mode);
}
TOrdreDBReseauModal* CreerOrdreModifierNomPartition(TNetGenre* table, std::string_view nom, std::uint8_t mode) {
  return abstraitTexte(table, "TOrdreModifierNomPartition", "Nom", nom, mode);
}
TOrdreDBReseauModal* CreerOrdreCreerModalite(TNetGenre* table, std::uint32_t modaliteGEP, std::string_view code,
                                             std::string_view libelle, std::uint8_t mode) {
  const TParametreOrdre p[] = {{"NumeroModaliteGEP", modaliteGEP}, {"Code", code}, {"Libelle", libelle}};
  return CreerOrdreAbstrait(table, "TOrdreCreerModalite", p, mode);
}
TOrdreDBReseauModal* CreerOrdreModifierCodeModalite(TNetGenre* table, std::string_view code, std::uint8_t mode) {
  return abstraitTexte(table, "TOrdreModifierCodeModalite", "Code", code, mode);
}
TOrdreDBReseauModal* CreerOrdreModifierLibelleModalite(TNetGenre* table, std::string_view libelle,
                                                       std::uint8_t mode) {
  return abstraitTexte(table, "TOrdreModifierLibelleModalite", "Libelle", libelle, mode);
}
TOrdreDBReseauModal* CreerOrdreCreerNiveau(TNetGenre* table, std::string_view libelle, std::uint8_t mode) {
  return abstraitTexte(table, "TOrdreCreerNiveau", "Libelle", libelle, mode);
}
TOrdreDBReseauModal* CreerOrdreModifierLibelleNiveau(TNetGenre* table, std::string_view libelle, std::uint8_t mode) {
  return abstraitTexte(table, "TOrdreModifierLibelleNiveau", "Libelle", libelle, mode);
}

}  // namespace brevanor
