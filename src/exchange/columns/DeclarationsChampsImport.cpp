/*
 * Turns tables of field declarations into the fields of a column import, then turns the fields
 * read from a line into values for the targets. DeclarerChamps runs once the import has its
 * targets, since features, levels and the grid step come from them. For a line, ValeursDonnees
 * collects the fields that are not empty as order and value pairs, and AppliquerValeurs sends them
 * to one target. DisciplineDesChamps handles apart the discipline, which can come from two places.
 */
#include "exchange/columns/DeclarationsChampsImport.h"

#include <cmath>

#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "exchange/columns/ReglagesRegionaux.h"
#include "platform/Horloge.h"

namespace brevanor {

namespace {

// A declaration without a key gives an empty label instead of a lookup on a null pointer.
std::string declTexte(const char* cle) { return cle != nullptr ? TexteTraduit(cle) : std::string(); }

// The label of the key, followed by a blank and the text of the suffix when there is one.
std::string declLibelle(const char* cle, const char* suffixe) {
  std::string texte = declTexte(cle);
  if (suffixe != nullptr) texte += " " + TexteTraduit(suffixe);
  return texte;
}

// Durations are held as fractions of a day: a declared 2 becomes 2/24, about 0.083.
constexpr double declHeure = 1.0 / 24.0;

}  // namespace

// Goes through the declarations in order. A declaration that does not apply is skipped without
// creating a field, so code that later looks a field up by name must accept null.
void DeclarerChamps(TImportationEnColonnes& import, std::span<const TDeclarationChampImport> champs) {
  // The floor removes the time of day, and all the date fields of this call share the same day.
  const double aujourdhui = std::floor(platform::MaintenantDateHeure());
  for (const TDeclarationChampImport& d : champs) {
    if (d.Fonctionnalite != nullptr && !import.Cibles().Fonctionnalite(d.Fonctionnalite)) continue;
    std::string libelle = declLibelle(d.Libelle, d.Suffixe);
    // Without a short label the long one's key is used again, but with the short suffix, so the
    // two texts can still differ.
    std::string court =
        d.LibelleCourt != nullptr ? declLibelle(d.LibelleCourt, d.SuffixeCourt) : declLibelle(d.Libelle, d.SuffixeCourt);
    // Number 0 means that the labels are not numbered and go through no formatting.
    if (d.Numero != 0) {
      libelle = Formater(libelle, {d.Numero});
      court = Formater(court, {d.Numero});
    }
    TChampImportExport* champ = nullptr;
    switch (d.Forme) {
      case TFormeChampImport::Texte: {
        auto* c = import.AjouterChampTexte(d.Nom, d.Obligatoire, court, libelle, d.Longueur, 1);
        // A text that belongs to a set may be left empty, whatever the import set when creating
        // it.
        if (d.DansEnsemble) c->PeutEtreVide = true;
        champ = c;
        break;
      }
      case TFormeChampImport::Telephone:
        champ = import.AjouterChampTelephone(d.Nom, d.Obligatoire, court, libelle, d.Longueur, 1);
        break;
      case TFormeChampImport::Date: champ = import.AjouterChampDate(d.Nom, d.Obligatoire, court, libelle, 0, -1.0, aujourdhui); break;
      case TFormeChampImport::Entier:
        // Declarations hold their numbers as reals; the casts drop any fraction.
        champ = import.AjouterChampEntier(d.Nom, d.Obligatoire, court, libelle, static_cast<std::int32_t>(d.Defaut),
                                          static_cast<std::int32_t>(d.Minimum), static_cast<std::int32_t>(d.Maximum));
        break;
      case TFormeChampImport::Reel: champ = import.AjouterChampReel(d.Nom, d.Obligatoire, court, libelle, d.Defaut); break;
      case TFormeChampImport::Booleen:
        champ = import.AjouterChampBooleen(d.Nom, d.Obligatoire, court, libelle, d.Defaut != 0);
        break;
      case TFormeChampImport::Duree:
        champ = import.AjouterChampDuree(d.Nom, d.Obligatoire, court, libelle, d.Defaut * declHeure,
                                         d.Minimum * declHeure, d.Maximum * declHeure, 0);
        break;
      case TFormeChampImport::DureeGrille:
        // Unlike the Duree form, the declared default and bounds are not used: the default is 0,
        // the range runs from 0 to a whole day (1.0), and the step is the grid's.
        champ = import.AjouterChampDuree(d.Nom, d.Obligatoire, court, libelle, 0, 0, 1.0, import.Cibles().Grille().DureePas);
        break;
      case TFormeChampImport::Civilite: champ = import.AjouterChampCivilite(d.Nom, d.Obligatoire, court, libelle); break;
      case TFormeChampImport::Niveau:
        // This continue leaves the switch and moves on to the next declaration, so no level field
        // exists when the targets have no levels.
        if (!import.Cibles().AvecNiveaux()) continue;
        champ = import.AjouterChampNiveau(d.Nom, d.Obligatoire, court, libelle);
        break;
      case TFormeChampImport::Multi: {
        std::vector<std::string> noms;
        for (std::size_t i = 0; i < d.Elements.size(); ++i) {
          // Numbered names count from 1: the element at index 0 gets the suffix "1".
          noms.push_back(TexteTraduit(d.Elements[i]) + (d.Numeroter ? std::to_string(i + 1) : std::string()));
        }
        champ = import.AjouterChampMulti(d.Nom, court, libelle, d.Separateur, std::move(noms),
                                         std::vector<std::int32_t>(d.Longueurs.begin(), d.Longueurs.end()));
        break;
      }
      case TFormeChampImport::Enumere: {
        auto c = std::make_unique<TChampEnumString>(d.Nom, d.Obligatoire, court, libelle);
        c->PeutEtreVide = !d.Obligatoire;
        c->Epurer = 1;
        for (std::size_t i = 0; i < d.Elements.size(); ++i) {
          // Longueurs serves here as the list of integers tied to the texts. A text beyond its end
          // takes its own index: three elements with the single integer 5 give 5, 1, 2.
          c->Valeurs.emplace_back(d.Elements[i], i < d.Longueurs.size() ? d.Longueurs[i] : static_cast<std::int32_t>(i));
        }
        c->Defaut = d.TexteDefaut != nullptr ? d.TexteDefaut : "";
        // Copies the default just set into the value. Without it a field with a non-empty default
        // would start out different from it, and so count as filled.
        c->Reinitialiser();
        // The plain pointer is taken before the move, which leaves c null; the import owns the
        // field from then on, and champ only serves to set the infos below.
        champ = c.get();
        import.AjouterChamp(std::move(c));
        break;
      }
      case TFormeChampImport::Structures: {
        auto* c = import.AjouterChampDomaine<TChampStructures>(d.Nom, d.Obligatoire, court, libelle);
        c->PeutEtreVide = !d.Obligatoire;
        // No declared forms means classes or parts, and then a single structure; declared forms
        // are taken as they are and allow several.
        c->FormesAdmises = d.Formes != 0 ? d.Formes : TChampStructures::FormeClasses | TChampStructures::FormeParties;
        c->StructureUnique = d.Formes == 0;
        champ = c;
        break;
      }
      case TFormeChampImport::Liste:
        champ = import.AjouterChampListe(d.Nom, d.Obligatoire, court, libelle, d.Longueur);
        break;
      case TFormeChampImport::DureeCours: {
        const TGrilleImport& grille = import.Cibles().Grille();
        // The default and the minimum are one step, the maximum a full day. With a step of 1/48
        // and 20 steps a day, that is 30 minutes up to 10 hours.
        champ = import.AjouterChampDuree(d.Nom, d.Obligatoire, court, libelle, grille.DureePas, grille.DureePas,
                                         grille.DureePas * grille.PasParJour, grille.DureePas);
        break;
      }
      case TFormeChampImport::Alternance: {
        auto* c = import.AjouterChampDomaine<TChampAlternance>(d.Nom, d.Obligatoire, court, libelle);
        // Set whatever Obligatoire says: an alternation column may be optional, but its text is
        // not allowed to be empty.
        c->PeutEtreVide = false;
        champ = c;
        break;
      }
      case TFormeChampImport::JourOuvre:
        champ = import.AjouterChampDomaine<TChampJourOuvres>(d.Nom, d.Obligatoire, court, libelle);
        break;
      case TFormeChampImport::HeureCours:
        champ = import.AjouterChampDomaine<TChampHeureCours>(d.Nom, d.Obligatoire, court, libelle);
        break;
      case TFormeChampImport::Ponderation: {
        auto* c = import.AjouterChampDomaine<TChampPonderation>(d.Nom, d.Obligatoire, court, libelle);
        c->PeutEtreVide = false;
        champ = c;
        break;
      }
      case TFormeChampImport::Ensemble: {
        std::vector<std::string> noms(d.Elements.begin(), d.Elements.end());
        champ = import.AjouterEnsemble(d.Nom, libelle, noms, d.AfficherLibelle);
        break;
      }
    }
    // The secondary info is read only when there is a main one, and always comes second.
    if (champ != nullptr && d.Infos != nullptr) {
      std::vector<std::string> infos{TexteTraduit(d.Infos)};
      if (d.SousInfos != nullptr) infos.push_back(TexteTraduit(d.SousInfos));
      champ->DefinirInfos(std::move(infos));
    }
  }
}

// The tests go from the most derived class to the base: a boolean field is also an enumerated one,
// and that one also a text, so testing the text first would return the raw text instead of the
// number. Phone, list and multiple fields do end as text. A field of no tested type gives the
// integer 0.
TValeurChampImport ValeurChampImport(const TChampImportExport& champ) {
  if (const auto* b = dynamic_cast<const TChampStringBoolean*>(&champ)) return std::int64_t{b->ValeurBooleenne ? 1 : 0};
  if (const auto* e = dynamic_cast<const TChampEnumString*>(&champ)) return std::int64_t{e->ValeurAssociee(e->Valeur)};
  if (const auto* t = dynamic_cast<const TChampStdString*>(&champ)) return t->Valeur;
  if (const auto* i = dynamic_cast<const TChampStringInteger*>(&champ)) return std::int64_t{i->Valeur};
  if (const auto* r = dynamic_cast<const TChampStringDouble*>(&champ)) return r->Valeur;
  if (const auto* j = dynamic_cast<const TChampStringDate*>(&champ)) return j->Valeur;
  if (const auto* u = dynamic_cast<const TChampStringDuree*>(&champ)) return u->Valeur.Valeur;
  return std::int64_t{0};
}

// Empty here means equal to the default: a whole number field with default 0 that reads "0" is
// left out, and the target keeps what it had.
std::vector<TValeurOrdreImport> ValeursDonnees(const TImportationEnColonnes& import,
                                               std::span<const TCopieChampImport> copies) {
  std::vector<TValeurOrdreImport> valeurs;
  for (const TCopieChampImport& copie : copies) {
    const TChampImportExport* champ = import.ChampParNom(copie.Champ);
    if (champ == nullptr || champ->EstVide()) continue;
    valeurs.push_back({copie.Ordre, ValeurChampImport(*champ)});
  }
  return valeurs;
}

// A refused value does not stop the following ones; the result counts those accepted.
int AppliquerValeurs(ICiblesImport& cibles, TGenreCibleImport genre, std::int32_t position,
                     const std::vector<TValeurOrdreImport>& valeurs) {
  int faits = 0;
  for (const TValeurOrdreImport& v : valeurs) {
    if (cibles.ModifierChamp(genre, position, v)) ++faits;
  }
  return faits;
}

// The number of the discipline named by the line, found or created, or 0 when the line gives no
// code.
std::int32_t DisciplineDesChamps(TImportationEnColonnes& import, const std::string& multi,
                                 const std::string& codeEnsemble, const std::string& libelleEnsemble) {
  std::string code, libelle;
  // The multiple field gives the starting values, sub-value 0 as code and 1 as label. The cast
  // yields null, and both stay empty, when the field was not declared or is of another class.
  if (const auto* m = dynamic_cast<const TChampStdStringMulti*>(import.ChampParNom(multi))) {
    code = m->SousValeur(0);
    libelle = m->SousValeur(1);
  }
  // The set's own fields take precedence one by one: with "MA" and "Maths" in the multiple field
  // and only the code "PH" in the set, the result is "PH" with "Maths".
  if (const std::string c = Epure(import.LireTexte(codeEnsemble)); !c.empty()) code = c;
  if (const std::string l = Epure(import.LireTexte(libelleEnsemble)); !l.empty()) libelle = l;
  // A label alone is not enough: without a code nothing is looked up or created.
  if (Epure(code).empty()) return 0;
  return import.TrouverOuCreerDiscipline(Epure(code), Epure(libelle), 0);
}

}  // namespace brevanor
