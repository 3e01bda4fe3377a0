/*
 * Turns the rows of a column import into records: it declares the typed fields a row fills, reads
 * them back by name, and resolves texts to record positions in the base, creating those it does
 * not find. Most lookups run through TrouverOuCreer, driven by one constant per kind of record,
 * and creations are counted under a label that TexteBilan turns into the closing message. The base
 * is reached through Cibles(), which answers an inert target when none was given.
 * TImportSimulation wraps such an import to preview it: it reads raw texts, hands them to the real
 * fields inside ExecuterSansEcriture, and keeps a status and message for each cell.
 */
#include "exchange/columns/ImportationEnColonnes.h"

#include <stdexcept>

#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "platform/Texte.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {

namespace {

constexpr std::string_view importCRLF = "\r\n";

using G = TGenreCibleImport;
// Every find-or-create: kind, key widths, count label (a translation key unless said),
// extraction of a new resource.
constexpr TTrouverOuCreerImport ciblesStatutProfesseur{G::StatutProfesseur, {50, 0, 0},
                                                       "WinImportationEnColonnesDataImportStatutProfesseur", true, false};
// The search passes the code alone, so in TrouverOuCreer only the width 8 applies. The label is
// cut to 15 by TrouverOuCreerDiscipline itself, because creation values are not cut by the shared
// method.
constexpr TTrouverOuCreerImport ciblesDiscipline{G::Discipline, {8, 15, 0}, "WinImportationEnColonnesDataImportDiscipline", true, false};
// A width of -1 leaves the key whole, exactly as 0 does, since Couper cuts only for widths above
// zero.
constexpr TTrouverOuCreerImport ciblesVille{G::Ville, {-1, 0, 0}, "WinImportationEnColonnesDataImportVille", true, false};
constexpr TTrouverOuCreerImport ciblesPays{G::Pays, {30, 0, 0}, "WinImportationEnColonnesDataImportPays", true, false};
constexpr TTrouverOuCreerImport ciblesGrade{G::Grade, {25, 0, 0}, "WinImportationEnColonnesDataImportGrade", true, false};
constexpr TTrouverOuCreerImport ciblesModaliteAffectation{G::ModaliteAffectation, {25, 0, 0},
                                                          "WinImportationEnColonnesDataImportModaliteAffectation", true, false};
constexpr TTrouverOuCreerImport ciblesModaliteService{G::ModaliteService, {25, 0, 0},
                                                      "WinImportationEnColonnesDataImportModaliteService", true, false};
constexpr TTrouverOuCreerImport ciblesFonction{G::Fonction, {25, 0, 0}, "WinImportationEnColonnesDataImportFonctionProf", true, false};
constexpr TTrouverOuCreerImport ciblesNatureSupport{G::NatureSupport, {25, 0, 0},
                                                    "WinImportationEnColonnesDataImportNatureSupport", true, false};
// The second flag set to true hands each newly created record to AjouterAExtraction. Records that
// were merely found are not added.
constexpr TTrouverOuCreerImport ciblesProfesseur{G::Professeur, {-1, -1, 0}, "WinImportationEnColonnesDataImportProfesseur", true, true};
constexpr TTrouverOuCreerImport ciblesClasse{G::Classe, {16, 0, 0}, "WinImportationEnColonnesDataImportClasse", true, true};
// The first key is the partition kind written as a number, so it must not be cut. Only the name
// that follows is limited, to 12 characters.
constexpr TTrouverOuCreerImport ciblesPartition{G::Partition, {-1, 12, 0}, "WinImportationEnColonnesDataImportPartition", true, false};
// The first key is the position of the owning partition as text, so the same part name can exist
// under two partitions.
constexpr TTrouverOuCreerImport ciblesPartie{G::Partie, {-1, 16, 0}, "WinImportationEnColonnesDataImportParties", true, false};
constexpr TTrouverOuCreerImport ciblesAlternance{G::Alternance, {3, -1, 0}, "WinImportationEnColonnesDataImportAlternances", true, false};
constexpr TTrouverOuCreerImport ciblesModaliteCours{G::ModaliteCours, {2, 0, 0}, "WinImportationEnColonnesDataImportModalitesCours", true, false};
// The three keys are numbers turned to text by ReelEnCle. Cutting one could make two different
// weightings look equal.
constexpr TTrouverOuCreerImport ciblesPonderation{G::Ponderation, {-1, -1, -1}, "WinImportationEnColonnesDataImportPonderations", true, false};
constexpr TTrouverOuCreerImport ciblesMatiere{G::Matiere, {6, 30, 0}, "WinImportationEnColonnesDataImportMatiere", true, true};
constexpr TTrouverOuCreerImport ciblesGroupe{G::Groupe, {16, 0, 0}, "WinImportationEnColonnesDataImportGroupes", true, true};
constexpr TTrouverOuCreerImport ciblesSalle{G::Salle, {15, 0, 0}, "WinImportationEnColonnesDataImportSalle", true, true};
constexpr TTrouverOuCreerImport ciblesMEF{G::MEF, {6, 5, 0}, "WinImportationEnColonnesDataImportMEF", true, false};
constexpr TTrouverOuCreerImport ciblesRegime{G::Regime, {-1, 0, 0}, "WinImportationEnColonnesRegime", true, false};
// With the first flag false, the label goes into the report as written instead of being looked up
// as a translation key. The same holds for the constants that follow.
constexpr TTrouverOuCreerImport ciblesProvenance{G::Provenance, {-1, 0, 0}, "Provenance(s)", false, false};
constexpr TTrouverOuCreerImport ciblesMotifSortie{G::MotifSortie, {-1, 0, 0}, "Motif(s) de sortie", false, false};
constexpr TTrouverOuCreerImport ciblesRegimeSortie{G::RegimeSortie, {3, 0, 0}, "Régime(s) de sortie", false, false};
constexpr TTrouverOuCreerImport ciblesStatutEleve{G::StatutEleve, {-1, 0, 0}, "Statut(s) d'élève", false, false};
constexpr TTrouverOuCreerImport ciblesLienParente{G::LienParente, {-1, 0, 0}, "Lien(s) parenté", false, false};
constexpr TTrouverOuCreerImport ciblesSituation{G::Situation, {-1, 0, 0}, "Situation(s)", false, false};
constexpr TTrouverOuCreerImport ciblesProfession{G::Profession, {-1, 0, 0}, "Profession(s)", false, false};

// Cuts by characters, not bytes, through PremiersCaracteres. A width of zero or less returns the
// text unchanged, which is how the width tables mark a key without a limit.
std::string Couper(const std::string& texte, std::int32_t largeur) {
  return largeur > 0 ? platform::PremiersCaracteres(texte, static_cast<std::size_t>(largeur)) : texte;
}

// Uses default-built number settings rather than those of the import, so a given value yields the
// same key text whatever number format the imported source uses.
std::string ReelEnCle(double v) { return texteregional::ReelEnTexte(v, TReglagesNombres{}); }

// The texts of a cell split at its blanks.
std::vector<std::string> MotsDe(const std::string& texte) {
  // Only the space character separates words, and a run of spaces yields no empty word: "A  B"
  // gives "A" and "B". An empty or blank text gives an empty list.
  std::vector<std::string> mots;
  std::string courant;
  for (char c : texte) {
    if (c == ' ') {
      if (!courant.empty()) mots.push_back(std::move(courant));
      // The clear is needed after the move, because a moved-from string holds an unspecified value
      // and the next word is appended to it.
      courant.clear();
    } else {
      courant += c;
    }
  }
  // The last word has no space after it to trigger the push in the loop, so it is added here.
  if (!courant.empty()) mots.push_back(std::move(courant));
  return mots;
}

// Makes a field of the class, sets it, appends it to the import and answers it.
template <class T, class Reglage>
T* DeclarerChamp(TImport& import, std::string nom, bool obligatoire, std::string court, std::string libelle,
                 Reglage&& reglage) {
  // The settings are applied before the field joins the import, so it is already complete when
  // AjouterChamp receives it.
  auto champ = std::make_unique<T>(std::move(nom), obligatoire, std::move(court), std::move(libelle));
  reglage(*champ);
  // The raw pointer is taken before the move, after which champ no longer holds the field. The
  // caller gets this pointer to adjust the field further and does not own it.
  T* c = champ.get();
  import.AjouterChamp(std::move(champ));
  return c;
}

// The targets of an import made without a base: nothing found, nothing created.
struct TAucuneCible final : ICiblesImport {
  // Zero is read by the callers as "not found", and from Creer as "not created", so an import
  // without a base falls back on the default position given to each lookup.
  std::int32_t Chercher(TGenreCibleImport, std::uint8_t, const std::vector<std::string>&) override { return 0; }
  std::int32_t Creer(TGenreCibleImport, const std::vector<std::string>&) override { return 0; }
};

}  // namespace

// --- The import base --------------------------------------------------------------------

TImportationEnColonnes::TImportationEnColonnes(ICiblesImport* cibles)
    : Options(CreerPossede<TProprietes>()), NomsPartitions(CreerPossede<TAssociationStringString>()), cibles_(cibles) {}

TImportationEnColonnes::~TImportationEnColonnes() = default;

// Lets the other methods use the target without testing for null. The stand-by target is a single
// static object shared by all imports made without a base; it keeps no state of its own here.
ICiblesImport& TImportationEnColonnes::Cibles() const {
  static TAucuneCible aucune;
  return cibles_ != nullptr ? *cibles_ : aucune;
}

// The grid comes from the same target as the lookups, so the field must be given it through this
// method rather than from another base.
void TImportationEnColonnes::DonnerGrille(TAvecGrilleImport& champ) {
  champ.DefinirGrille(&Cibles().Grille());
}

// --- Fields -----------------------------------------------------------------------------

TChampStdString* TImportationEnColonnes::AjouterChampTexte(std::string nom, bool obligatoire, std::string court,
                                                           std::string libelle, std::int32_t longueurMax,
                                                           std::uint8_t epurer, std::string defaut) {
  return DeclarerChamp<TChampStdString>(*this, std::move(nom), obligatoire, std::move(court), std::move(libelle),
                                        [&](TChampStdString& c) {
                                          // A field that is not mandatory may be empty, and a
                                          // mandatory one may not. The list, telephone and
                                          // enumerated fields follow the same rule.
                                          c.PeutEtreVide = !obligatoire;
                                          c.LongueurMax = longueurMax;
                                          c.Epurer = epurer;
                                          c.Defaut = std::move(defaut);
                                          // Called last, so that the reset works with the default
                                          // that has just been set.
                                          c.Reinitialiser();
                                        });
}

TChampStringListe* TImportationEnColonnes::AjouterChampListe(std::string nom, bool obligatoire, std::string court,
                                                             std::string libelle, std::int32_t longueurMaxElement) {
  return DeclarerChamp<TChampStringListe>(*this, std::move(nom), obligatoire, std::move(court), std::move(libelle),
                                          [&](TChampStringListe& c) {
                                            c.PeutEtreVide = !obligatoire;
                                            c.LongueurMaxElement = longueurMaxElement;
                                            // The list takes no cleaning mode from the caller,
                                            // unlike the text and telephone fields: its mode is
                                            // fixed at 1.
                                            c.Epurer = 1;
                                          });
}

TChampStringTelephone* TImportationEnColonnes::AjouterChampTelephone(std::string nom, bool obligatoire,
                                                                     std::string court, std::string libelle,
                                                                     std::int32_t longueurMax, std::uint8_t epurer) {
  return DeclarerChamp<TChampStringTelephone>(*this, std::move(nom), obligatoire, std::move(court), std::move(libelle),
                                              [&](TChampStringTelephone& c) {
                                                c.PeutEtreVide = !obligatoire;
                                                c.LongueurMax = longueurMax;
                                                c.Epurer = epurer;
                                              });
}

TChampStringDate* TImportationEnColonnes::AjouterChampDate(std::string nom, bool obligatoire, std::string court,
                                                           std::string libelle, double defaut, double minimum,
                                                           double maximum) {
  return DeclarerChamp<TChampStringDate>(*this, std::move(nom), obligatoire, std::move(court), std::move(libelle),
                                         [&](TChampStringDate& c) {
                                           // Default and current value are set together, so
                                           // LireDate answers the default even before a first line
                                           // has been read. The integer, real and duration fields
                                           // are prepared the same way.
                                           c.Defaut = c.Valeur = defaut;
                                           c.Minimum = minimum;
                                           c.Maximum = maximum;
                                         });
}

TChampStringInteger* TImportationEnColonnes::AjouterChampEntier(std::string nom, bool obligatoire, std::string court,
                                                                std::string libelle, std::int32_t defaut,
                                                                std::int32_t minimum, std::int32_t maximum) {
  return DeclarerChamp<TChampStringInteger>(*this, std::move(nom), obligatoire, std::move(court), std::move(libelle),
                                            [&](TChampStringInteger& c) {
                                              c.Defaut = c.Valeur = defaut;
                                              c.Minimum = minimum;
                                              c.Maximum = maximum;
                                            });
}

TChampStringDouble* TImportationEnColonnes::AjouterChampReel(std::string nom, bool obligatoire, std::string court,
                                                             std::string libelle, double defaut) {
  return DeclarerChamp<TChampStringDouble>(*this, std::move(nom), obligatoire, std::move(court), std::move(libelle),
                                           [&](TChampStringDouble& c) { c.Defaut = c.Valeur = defaut; });
}

TChampStringBoolean* TImportationEnColonnes::AjouterChampBooleen(std::string nom, bool obligatoire, std::string court,
                                                                 std::string libelle, bool defaut) {
  return DeclarerChamp<TChampStringBoolean>(*this, std::move(nom), obligatoire, std::move(court), std::move(libelle),
                                            [&](TChampStringBoolean& c) {
                                              // The default must be defined before the reset on
                                              // the next line, which would otherwise work from the
                                              // earlier one.
                                              c.DefinirDefaut(defaut);
                                              c.Reinitialiser();
                                            });
}

TChampStringDuree* TImportationEnColonnes::AjouterChampDuree(std::string nom, bool obligatoire, std::string court,
                                                             std::string libelle, double defaut, double minimum,
                                                             double maximum, double pas) {
  return DeclarerChamp<TChampStringDuree>(*this, std::move(nom), obligatoire, std::move(court), std::move(libelle),
                                          [&](TChampStringDuree& c) {
                                            // The field holds duration objects that each wrap a
                                            // number, hence the doubled member name here and in
                                            // LireDuree.
                                            c.Defaut.Valeur = c.Valeur.Valeur = defaut;
                                            c.Minimum.Valeur = minimum;
                                            c.Maximum.Valeur = maximum;
                                            c.Pas.Valeur = pas;
                                          });
}

TChampEnumString* TImportationEnColonnes::AjouterChampCivilite(std::string nom, bool obligatoire, std::string court,
                                                               std::string libelle) {
  return DeclarerChamp<TChampEnumString>(*this, std::move(nom), obligatoire, std::move(court), std::move(libelle),
                                         [&](TChampEnumString& c) {
                                           c.PeutEtreVide = !obligatoire;
                                           // The list of accepted titles is filled once, when the
                                           // field is declared, so titles added to the base later
                                           // do not appear in it. Each text is paired with its
                                           // record position, which LireEnumere answers.
                                           for (auto& [texte, position] : Cibles().Civilites()) {
                                             // The title with an empty text cannot be chosen by a
                                             // cell. TrouverCivilite uses that same record as its
                                             // fallback.
                                             if (!texte.empty()) c.Valeurs.emplace_back(texte, position);
                                           }
                                         });
}

TChampEnumString* TImportationEnColonnes::AjouterChampNiveau(std::string nom, bool obligatoire, std::string court,
                                                             std::string libelle) {
  return DeclarerChamp<TChampEnumString>(*this, std::move(nom), obligatoire, std::move(court), std::move(libelle),
                                         [&](TChampEnumString& c) {
                                           c.PeutEtreVide = !obligatoire;
                                           // The levels are taken as the base gives them, without
                                           // the filter on empty texts applied to the titles.
                                           c.Valeurs = Cibles().Niveaux();
                                         });
}

TChampStdStringMulti* TImportationEnColonnes::AjouterChampMulti(std::string nom, std::string court, std::string libelle,
                                                                char separateur, std::vector<std::string> noms,
                                                                std::vector<std::int32_t> longueurs) {
  // The mandatory flag is always false here: a multiple field can be left out of the import,
  // whatever its sub-fields are. The names and lengths are passed side by side, one length for one
  // name.
  return DeclarerChamp<TChampStdStringMulti>(*this, std::move(nom), false, std::move(court), std::move(libelle),
                                             [&](TChampStdStringMulti& c) {
                                               c.DefinirSousChamps(separateur, std::move(noms), std::move(longueurs));
                                             });
}

// Groups fields that are already declared into one set. They are taken out of the import and
// handed to the composite, so they must be added before this call, and their order in the set
// follows the list of names.
TChampImportExportComposite* TImportationEnColonnes::AjouterEnsemble(std::string nom, std::string libelle,
                                                                     const std::vector<std::string>& noms,
                                                                     bool afficherLibelle) {
  std::vector<TPossedeChamp> champs;
  for (const auto& n : noms) {
    // A name that matches no field is skipped without an error, so a misspelt name shows up only
    // as a missing member of the set.
    if (TPossedeChamp c = ExtraireChamp(n)) champs.push_back(std::move(c));
  }
  auto ensemble = std::make_unique<TChampImportExportComposite>(std::move(nom), false, std::move(champs));
  ensemble->Libelle = std::move(libelle);
  ensemble->LibelleCourt = ensemble->Libelle;
  ensemble->AfficherLibelle = afficherLibelle;
  // Read before the move on the next line, which leaves the local pointer empty.
  auto* p = ensemble.get();
  AjouterChamp(std::move(ensemble));
  return p;
}

// Joins the names with dots: {"A", "B"} gives "A.B", a single name gives itself and an empty list
// gives an empty text.
std::string TImportationEnColonnes::CheminChamp(const std::vector<std::string>& noms) {
  std::string chemin;
  for (const auto& n : noms) chemin += (chemin.empty() ? "" : ".") + n;
  return chemin;
}

void TImportationEnColonnes::DefinirInfosChamp(std::string_view nom, std::vector<std::string> textes) {
  // An unknown name is ignored here, whereas the typed reads throw.
  if (TChampImportExport* c = ChampParNom(nom)) c->DefinirInfos(std::move(textes));
}

// --- Reads ------------------------------------------------------------------------------

template <class T>
T& TImportationEnColonnes::ChampDe(std::string_view nom) const {
  // The cast gives null both for an absent field and for one of another class, so one test covers
  // the two. Either case means that the declaration and the read disagree, hence a logic_error; in
  // a simulation it ends up as a status 4 on the line.
  auto* c = dynamic_cast<T*>(ChampParNom(nom));
  if (c == nullptr) throw std::logic_error("Champ " + std::string(nom) + " absent ou d'une autre classe");
  return *c;
}

std::string TImportationEnColonnes::LireTexte(std::string_view nom) const { return ChampDe<TChampStdString>(nom).Valeur; }
bool TImportationEnColonnes::LireBooleen(std::string_view nom) const {
  return ChampDe<TChampStringBoolean>(nom).ValeurBooleenne;
}
double TImportationEnColonnes::LireDate(std::string_view nom) const { return ChampDe<TChampStringDate>(nom).Valeur; }
double TImportationEnColonnes::LireDuree(std::string_view nom) const {
  return ChampDe<TChampStringDuree>(nom).Valeur.Valeur;
}
std::int32_t TImportationEnColonnes::LireEntier(std::string_view nom) const {
  return ChampDe<TChampStringInteger>(nom).Valeur;
}
double TImportationEnColonnes::LireReel(std::string_view nom) const { return ChampDe<TChampStringDouble>(nom).Valeur; }
std::int32_t TImportationEnColonnes::LireEnumere(std::string_view nom) const {
  const auto& c = ChampDe<TChampEnumString>(nom);
  // Converts the text held by the field into the number paired with it when the list of values was
  // built, which is a record position for titles.
  return c.ValeurAssociee(c.Valeur);
}
// An absent field counts as not filled in, so this can be asked before a typed read, which would
// throw for the same name.
bool TImportationEnColonnes::EstRenseigne(std::string_view nom) const {
  TChampImportExport* c = ChampParNom(nom);
  return c != nullptr && !c->EstVide();
}

// --- Counts and report ------------------------------------------------------------------

void TImportationEnColonnes::CompterCreation(const std::string& libelle, std::uint32_t n) { bilan_[libelle].Crees += n; }

void TImportationEnColonnes::CompterModification(const std::string& libelle, std::uint32_t n) {
  // The displayed label is the key of the counts, so two kinds sharing a label are added together.
  // The entry is created at zero on first use, even when n is zero, and that is enough for the
  // report to stop announcing that there was no data.
  bilan_[libelle].Modifies += n;
}

// Builds the closing message: one sentence for the main entity, then a line for each other label.
std::string TImportationEnColonnes::TexteBilan() const {
  if (bilan_.empty()) return TexteTraduit("FicImportAucuneDonnee");
  TCompteBilan principal;
  // The main entity may have no entry although others do, for instance when only secondary records
  // were created. Both counts then stay at zero and the combined sentence below is used.
  if (auto it = bilan_.find(LibelleEntite); it != bilan_.end()) principal = it->second;
  const std::int64_t c = principal.Crees, m = principal.Modifies;
  std::string texte;
  if (c != 0 && m == 0) {
    texte = Formater(TexteTraduit("FicImportFormatMessageEntitePrincipale"), {c, LibelleEntite});
  } else if (c == 0 && m != 0) {
    texte = Formater(TexteTraduit("FicImportFormatMessageEntitePrincipaleModif"), {m, LibelleEntite});
  } else {
    texte = Formater(TexteTraduit("FicImportFormatMessageEntitePrincipaleCreatModif"), {c, LibelleEntite, m, LibelleEntite});
  }
  // More than one entry guarantees at least one label other than the main one, since labels are
  // unique keys. The loop therefore writes at least one line.
  if (bilan_.size() > 1) {
    texte += std::string(importCRLF) + TexteTraduit("FicImportSuiteMessageFin");
    for (const auto& [libelle, compte] : bilan_) {
      // The main entity has already been given in the first sentence.
      if (libelle == LibelleEntite) continue;
      // Each line ends with a comma and shows creations only, for example "2 Classe,".
      texte += std::string(importCRLF) + Formater("%d %s%s", {static_cast<std::int64_t>(compte.Crees), libelle, ","});
    }
    // Replaces the comma of the last line by a full stop: "2 Classe," ends as "2 Classe.".
    if (!texte.empty()) texte.back() = '.';
  }
  return texte;
}

void TImportationEnColonnes::Terminer(const TCorrespondanceImport&) {
  const std::string texte = TexteBilan();
  // Cleared after the text is built and before it is shown, so a further import with this object
  // starts from zero even if showing the message throws.
  bilan_.clear();
  Cibles().AfficherMessage(texte);
}

// --- Find or create ---------------------------------------------------------------------

std::int32_t TImportationEnColonnes::TrouverOuCreer(const TTrouverOuCreerImport& cible, std::vector<std::string> cles,
                                                    std::int32_t defaut, std::vector<std::string> valeursCreation) {
  // Cuts the keys to the widths of the kind before searching, so the text searched is the one that
  // would be stored. With a discipline, "MATHEMATIQUE" becomes "MATHEMAT". Creation values given
  // separately are not touched and must arrive already cut.
  for (std::size_t i = 0; i < cles.size() && i < cible.Largeurs.size(); ++i) cles[i] = Couper(cles[i], cible.Largeurs[i]);
  // Only the first key is tested. Kinds whose first key is a number, such as partitions and parts,
  // never stop here on an empty name, so their methods test the name beforehand.
  if (cles.empty() || cles.front().empty()) return defaut;
  ICiblesImport& base = Cibles();
  if (std::int32_t trouve = base.Chercher(cible.Genre, indexcible::Principal, cles); trouve > 0) return trouve;
  // Without separate creation values the record is made from the cut keys, so a later line with
  // the same text finds it again.
  if (valeursCreation.empty()) valeursCreation = cles;
  const std::int32_t cree = base.Creer(cible.Genre, valeursCreation);
  // A refused creation gives the default and is neither counted nor added to the extraction.
  if (cree <= 0) return defaut;
  CompterCreation(cible.LibelleTraduit ? TexteTraduit(cible.Libelle) : std::string(cible.Libelle), 1);
  if (cible.Extraction) base.AjouterAExtraction(cible.Genre, cree);
  return cree;
}

std::int32_t TImportationEnColonnes::TrouverOuCreerStatutProfesseur(const std::string& t, std::int32_t d) {
  return TrouverOuCreer(ciblesStatutProfesseur, {t}, d);
}
std::int32_t TImportationEnColonnes::TrouverOuCreerDiscipline(const std::string& code, const std::string& libelle,
                                                              std::int32_t d) {
  // Two records cannot be told apart by label here: a code that already exists answers its record
  // whatever label the line carries, and the label is used only for a creation.
  return TrouverOuCreer(ciblesDiscipline, {code}, d, {Couper(code, 8), Couper(libelle, 15)});
}
std::int32_t TImportationEnColonnes::TrouverOuCreerVille(const std::string& t, std::int32_t d) {
  return TrouverOuCreer(ciblesVille, {t}, d);
}
std::int32_t TImportationEnColonnes::TrouverOuCreerPays(const std::string& t, std::int32_t d) {
  // Cut once here so that both searches, by second name and by main name, use the same key.
  const std::string nom = Couper(t, 30);
  if (nom.empty()) return d;
  // Tried first, so a country known under its second name is reused rather than created again
  // under that name.
  if (std::int32_t p = Cibles().Chercher(G::Pays, indexcible::PaysSecondNom, {nom}); p > 0) return p;
  return TrouverOuCreer(ciblesPays, {nom}, d);
}
std::int32_t TImportationEnColonnes::TrouverOuCreerGrade(const std::string& t, std::int32_t d) {
  return TrouverOuCreer(ciblesGrade, {t}, d);
}
std::int32_t TImportationEnColonnes::TrouverOuCreerModaliteAffectation(const std::string& t, std::int32_t d) {
  return TrouverOuCreer(ciblesModaliteAffectation, {t}, d);
}
std::int32_t TImportationEnColonnes::TrouverOuCreerModaliteService(const std::string& t, std::int32_t d) {
  return TrouverOuCreer(ciblesModaliteService, {t}, d);
}
std::int32_t TImportationEnColonnes::TrouverOuCreerFonction(const std::string& t, std::int32_t d) {
  return TrouverOuCreer(ciblesFonction, {t}, d);
}
std::int32_t TImportationEnColonnes::TrouverOuCreerNatureSupport(const std::string& t, std::int32_t d) {
  return TrouverOuCreer(ciblesNatureSupport, {t}, d);
}

// Accepts either "name/first name" or plain words. All searches come before the test of
// creationPermise, so an import that may not create still finds existing teachers.
std::int32_t TImportationEnColonnes::TrouverOuCreerProfesseur(const std::string& texte, std::int32_t defaut,
                                                              bool creationPermise) {
  ICiblesImport& base = Cibles();
  std::string nom, prenom;
  // The first slash decides: "A/B/C" gives the name "A" and the first name "B/C". If only the
  // first name is filled, as in "/B", a search is made but TrouverOuCreer will not create, since
  // its first key is empty.
  if (const std::size_t barre = texte.find('/'); barre != std::string::npos) {
    nom = Epure(texte.substr(0, barre));
    prenom = Epure(texte.substr(barre + 1));
    if (nom.empty() && prenom.empty()) return defaut;
    if (std::int32_t p = base.Chercher(G::Professeur, indexcible::Principal, {nom, prenom}); p > 0) return p;
  } else {
    const std::string entier = Epure(texte);
    if (entier.empty()) return defaut;
    const std::vector<std::string> mots = MotsDe(entier);
    // The name is the first word, then the first two, and so on; the first name the rest.
    for (std::size_t n = 1; n <= mots.size() && n <= static_cast<std::size_t>(NombreMaximalDecoupesProfesseur); ++n) {
      std::string essaiNom, essaiPrenom;
      for (std::size_t i = 0; i < mots.size(); ++i) {
        std::string& cible = i < n ? essaiNom : essaiPrenom;
        cible += (cible.empty() ? "" : " ") + mots[i];
      }
      // All the words are now in the name. That case is handled after the loop, with an empty
      // first name.
      if (essaiPrenom.empty()) break;
      if (std::int32_t p = base.Chercher(G::Professeur, indexcible::Principal, {essaiNom, essaiPrenom}); p > 0) return p;
    }
    // No split matched, so the whole text becomes the name. A teacher created this way is found
    // again by the search below when the same text returns on a later line.
    nom = entier;
    prenom.clear();
    if (std::int32_t p = base.Chercher(G::Professeur, indexcible::Principal, {nom, prenom}); p > 0) return p;
  }
  if (!creationPermise) return defaut;
  // Searches the same keys once more before creating; going through the shared method is what
  // counts the creation and adds it to the extraction.
  return TrouverOuCreer(ciblesProfesseur, {nom, prenom}, defaut);
}

std::int32_t TImportationEnColonnes::TrouverOuCreerClasse(const std::string& t, std::int32_t d, bool creationPermise) {
  if (!creationPermise) {
    // TrouverOuCreer is not used on this path, so the cut to 16 and the test for an empty name
    // have to be done here.
    const std::string nom = Couper(Epure(t), 16);
    if (nom.empty()) return d;
    const std::int32_t p = Cibles().Chercher(G::Classe, indexcible::Principal, {nom});
    return p > 0 ? p : d;
  }
  return TrouverOuCreer(ciblesClasse, {Epure(t)}, d);
}

// Answers a replacement for a partition name that the base reserves, compared without regard to
// case. An empty answer means that the caller keeps its own name.
std::string TImportationEnColonnes::NomPartitionImporte(const std::string& nom, std::int32_t genrePartition) {
  bool reserve = false;
  for (const auto& r : Cibles().NomsPartitionsReservees()) reserve = reserve || (!r.empty() && MemeTexteSansCasse(r, nom));
  if (!reserve) return {};
  const std::string cle = CleSansCasse(nom);
  std::string deja = NomsPartitions->Valeur(cle);
  // A name already replaced gets the same replacement again, so the lines that mention it all lead
  // to one partition instead of creating a new one each time.
  if (!deja.empty()) return deja;
  // The text and a counter, at most 12 characters, that no partition of the kind bears.
  for (int compteur = 1; compteur < 1000000; ++compteur) {
    const std::string suffixe = std::to_string(compteur);
    // The text is shortened to leave room for the counter: "ABCDEFGHIJKL" gives "ABCDEFGHIJK1",
    // then "ABCDEFGHIJ10" at the tenth try. The sizes are unsigned, so the comparison keeps the
    // subtraction from wrapping round to a huge value.
    const std::string essai =
        platform::PremiersCaracteres(nom, 12 > suffixe.size() ? 12 - suffixe.size() : 0) + suffixe;
    if (Cibles().Chercher(G::Partition, indexcible::Principal, {std::to_string(genrePartition), essai}) > 0) continue;
    // Remembered under the caseless key before returning, which is what the lookup at the top
    // relies on.
    NomsPartitions->Affecter(cle, essai);
    return essai;
  }
  return {};
}

std::int32_t TImportationEnColonnes::TrouverOuCreerPartition(const std::string& nom, std::int32_t genrePartition,
                                                             std::int32_t d) {
  // Cut before the comparison with the reserved names, so that a long text whose first 12
  // characters form a reserved name is replaced too.
  std::string effectif = Couper(Epure(nom), 12);
  if (effectif.empty()) return d;
  if (std::string remplace = NomPartitionImporte(effectif, genrePartition); !remplace.empty()) effectif = remplace;
  return TrouverOuCreer(ciblesPartition, {std::to_string(genrePartition), effectif}, d);
}

std::int32_t TImportationEnColonnes::TrouverOuCreerPartie(const std::string& nom, std::int32_t partition, std::int32_t d) {
  // This test is needed because the first key passed below is the partition number, which is never
  // empty.
  if (Epure(nom).empty()) return d;
  return TrouverOuCreer(ciblesPartie, {std::to_string(partition), Epure(nom)}, d);
}

std::int32_t TImportationEnColonnes::TrouverOuCreerAlternance(const std::string& code, std::int32_t numerateur,
                                                              std::int32_t d) {
  // The numerator is part of the key: the same code with another numerator is another record.
  return TrouverOuCreer(ciblesAlternance, {code, std::to_string(numerateur)}, d);
}
std::int32_t TImportationEnColonnes::TrouverOuCreerModaliteCours(const std::string& t, std::int32_t d) {
  return TrouverOuCreer(ciblesModaliteCours, {t}, d);
}
std::int32_t TImportationEnColonnes::TrouverOuCreerPonderation(double numerateur, double denominateur, double valeur,
                                                               std::int32_t d) {
  return TrouverOuCreer(ciblesPonderation, {ReelEnCle(numerateur), ReelEnCle(denominateur), ReelEnCle(valeur)}, d);
}

// Works with a code, a label or both, and uses parLibelle to choose which one identifies an
// existing subject when the exact pair is not found.
std::int32_t TImportationEnColonnes::TrouverOuCreerMatiere(const std::string& codeDonne, const std::string& libelleDonne,
                                                           bool parLibelle, std::int32_t defaut) {
  std::string code = Couper(Epure(codeDonne), 6), libelle = Couper(Epure(libelleDonne), 30);
  if (code.empty() && libelle.empty()) return defaut;
  // A missing text is taken from the other: the code "MATH" alone gives the label "MATH", and a
  // label alone gives a code made of the first 6 characters of its caseless form. Both are
  // therefore filled for the searches and the creation.
  if (libelle.empty()) libelle = code;
  if (code.empty()) code = platform::PremiersCaracteres(CleSansCasse(libelle), 6);
  ICiblesImport& base = Cibles();
  // The exact pair goes first, since several subjects may share a code or a label and the looser
  // search below could answer another of them.
  if (std::int32_t p = base.Chercher(G::Matiere, indexcible::Principal, {code, libelle}); p > 0) return p;
  if (std::int32_t p = parLibelle ? base.Chercher(G::Matiere, indexcible::MatiereLibelle, {libelle})
                                  : base.Chercher(G::Matiere, indexcible::MatiereCode, {code});
      p > 0) {
    return p;
  }
  // Zero is passed instead of the caller's default, so a failed creation can be told from a real
  // position and the constraints are not initialised on the default record.
  const std::int32_t cree = TrouverOuCreer(ciblesMatiere, {code, libelle}, 0);
  if (cree <= 0) return defaut;
  base.InitialiserContraintesMatiere(cree);
  return cree;
}

std::int32_t TImportationEnColonnes::TrouverOuCreerGroupe(const std::string& t, std::int32_t d, bool* cree) {
  // Searched ahead of TrouverOuCreer, whose answer does not say whether the record was found or
  // made. That difference is what cree reports.
  const std::int32_t avant = Cibles().Chercher(G::Groupe, indexcible::Principal, {Couper(Epure(t), 16)});
  const std::int32_t p = avant > 0 ? avant : TrouverOuCreer(ciblesGroupe, {Epure(t)}, d);
  // The caller may pass null when it does not need to know. A result equal to the default is not
  // reported as a creation.
  if (cree != nullptr) *cree = avant <= 0 && p != d;
  return p;
}

std::int32_t TImportationEnColonnes::TrouverOuCreerSalle(const std::string& t, std::int32_t d) {
  return TrouverOuCreer(ciblesSalle, {Epure(t)}, d);
}

std::int32_t TImportationEnColonnes::TrouverOuCreerMEF(const std::string& code, const std::string& code2,
                                                       const std::string& libelle, std::int32_t d, bool* cree,
                                                       const std::string& libelleCourt) {
  const std::string c = Couper(Epure(code), 6), c2 = Couper(Epure(code2), 5);
  // Set to false at the start so that each early return leaves a defined value.
  if (cree != nullptr) *cree = false;
  if (c.empty()) return d;
  if (std::int32_t p = Cibles().Chercher(G::MEF, indexcible::MEFDeuxCodes, {c, c2}); p > 0) return p;
  const std::string court = Epure(libelleCourt);
  // A missing label or short label is replaced by the first code, so a new record has both. They
  // are cut here, to 40 and 6, because creation values are not cut by the shared method. The
  // default is zero so that failure can be recognised below.
  const std::int32_t p = TrouverOuCreer(ciblesMEF, {c, c2}, 0,
                                        {c, c2, Couper(libelle.empty() ? c : libelle, 40), Couper(court.empty() ? c : court, 6)});
  if (p <= 0) return d;
  if (cree != nullptr) *cree = true;
  return p;
}

std::int32_t TImportationEnColonnes::TrouverOuCreerLieu(const std::string& texte, std::int32_t d) {
  const std::string t = Epure(texte);
  if (t.empty()) return d;
  ICiblesImport& base = Cibles();
  if (std::int32_t p = base.Chercher(G::Lieu, indexcible::Principal, {t}); p > 0) return p;
  // Creer may answer a position without adding a record, so the number of records before and after
  // decides whether a creation is counted.
  const std::int32_t avant = base.NombreArticles(G::Lieu);
  const std::int32_t p = base.Creer(G::Lieu, {t});
  if (p <= 0) return d;
  if (base.NombreArticles(G::Lieu) > avant) CompterCreation(TexteTraduit("WinImportationEnColonnesCreationLieu"), 1);
  return p;
}

std::int32_t TImportationEnColonnes::TrouverOuCreerRegime(const std::string& t, std::int32_t d) {
  return TrouverOuCreer(ciblesRegime, {Epure(t)}, d);
}
std::int32_t TImportationEnColonnes::TrouverOuCreerProvenance(const std::string& t, std::int32_t d) {
  return TrouverOuCreer(ciblesProvenance, {Epure(t)}, d);
}
std::int32_t TImportationEnColonnes::TrouverOuCreerMotifSortie(const std::string& t, std::int32_t d) {
  return TrouverOuCreer(ciblesMotifSortie, {Epure(t)}, d);
}
std::int32_t TImportationEnColonnes::TrouverOuCreerRegimeSortie(const std::string& code, const std::string& description,
                                                                std::int32_t d) {
  // The search uses the code alone. The description serves only for a new record and is passed
  // uncut.
  return TrouverOuCreer(ciblesRegimeSortie, {Epure(code)}, d, {Couper(Epure(code), 3), description});
}
std::int32_t TImportationEnColonnes::TrouverOuCreerStatutEleve(const std::string& t, std::int32_t d) {
  return TrouverOuCreer(ciblesStatutEleve, {Epure(t)}, d);
}
std::int32_t TImportationEnColonnes::TrouverOuCreerLienParente(const std::string& t, std::int32_t d) {
  return TrouverOuCreer(ciblesLienParente, {Epure(t)}, d);
}
std::int32_t TImportationEnColonnes::TrouverOuCreerSituation(const std::string& t, std::int32_t d) {
  return TrouverOuCreer(ciblesSituation, {Epure(t)}, d);
}
std::int32_t TImportationEnColonnes::TrouverOuCreerProfession(const std::string& t, std::int32_t d) {
  return TrouverOuCreer(ciblesProfession, {Epure(t)}, d);
}

// Levels are only looked up: an unknown one gives the default and nothing is created.
std::int32_t TImportationEnColonnes::TrouverNiveau(const std::string& t, std::int32_t d) {
  const std::string nom = Couper(Epure(t), 10);
  if (nom.empty()) return d;
  const std::int32_t p = Cibles().Chercher(G::Niveau, indexcible::Principal, {nom});
  return p > 0 ? p : d;
}

std::int32_t TImportationEnColonnes::TrouverCivilite(const std::string& nom, std::int32_t defaut) {
  ICiblesImport& base = Cibles();
  // The fallback is settled before the name is examined, because it answers both an empty name and
  // an unknown one. Without a usable default, the position of the first title with an empty text
  // is taken.
  if (defaut <= 0) {
    for (const auto& [texte, position] : base.Civilites()) {
      if (texte.empty()) {
        defaut = position;
        break;
      }
    }
  }
  // A default that no longer matches a record becomes 0, so the method does not answer a dangling
  // position.
  if (defaut > 0 && !base.Existe(G::Civilite, defaut)) defaut = 0;
  const std::string n = Couper(Epure(nom), 4);
  if (n.empty()) return defaut;
  const std::int32_t p = base.Chercher(G::Civilite, indexcible::Principal, {n});
  return p > 0 ? p : defaut;
}

// Finds a record from one text that may hold the first code alone or the two codes run together,
// and creates nothing.
std::int32_t TImportationEnColonnes::TrouverMEFParCodes(const std::string& texte, std::int32_t defaut) {
  ICiblesImport& base = Cibles();
  const std::string t = Epure(texte);
  if (t.empty()) return defaut;
  // The search key is cut to 6 characters, so a longer text could match by its beginning alone.
  // The length test rejects that match and leaves the text to the splits below.
  if (std::int32_t p = base.Chercher(G::MEF, indexcible::Principal, {Couper(t, 6)}); p > 0 && platform::NombreCaracteres(t) <= 6) {
    return p;
  }
  // Worked on as UTF-32 so that each cut falls between two characters and not inside a multi-byte
  // one.
  const std::u32string u = platform::VersUtf32(t);
  // Tries each split from the left: "ABCDEF123" gives "A" with "BCDEF" at the first cut and
  // "ABCDEF" with "123" at the sixth. The first pair found wins.
  for (std::size_t coupe = 1; coupe < u.size(); ++coupe) {
    const std::string gauche = Couper(Epure(platform::DepuisUtf32(u.substr(0, coupe))), 6);
    const std::string droite = Couper(Epure(platform::DepuisUtf32(u.substr(coupe))), 5);
    if (droite.empty()) break;
    if (std::int32_t p = base.Chercher(G::MEF, indexcible::MEFDeuxCodes, {gauche, droite}); p > 0) return p;
  }
  return defaut;
}

void TImportationEnColonnes::DefinirCode(TGenreCibleImport genre, std::int32_t position, const std::string& code,
                                         std::int32_t largeur) {
  const std::string c = Couper(Epure(code), largeur);
  // An empty code leaves any existing code in place, and a position of zero or less means that the
  // lookup before gave no record to write to.
  if (c.empty() || position <= 0) return;
  // A refused code leaves the record as it was; the line goes on.
  (void)Cibles().DefinirCode(genre, position, c);
}

// These methods fix the kind and the code width: 1 character for provenances and kinship links, 2
// for the others. The position is normally the answer of the matching find-or-create.
void TImportationEnColonnes::DefinirCodeProvenance(std::int32_t p, const std::string& c) { DefinirCode(G::Provenance, p, c, 1); }
void TImportationEnColonnes::DefinirCodeMotifSortie(std::int32_t p, const std::string& c) { DefinirCode(G::MotifSortie, p, c, 2); }
void TImportationEnColonnes::DefinirCodeStatutEleve(std::int32_t p, const std::string& c) { DefinirCode(G::StatutEleve, p, c, 2); }
void TImportationEnColonnes::DefinirCodeLienParente(std::int32_t p, const std::string& c) { DefinirCode(G::LienParente, p, c, 1); }
void TImportationEnColonnes::DefinirCodeSituation(std::int32_t p, const std::string& c) { DefinirCode(G::Situation, p, c, 2); }
void TImportationEnColonnes::DefinirCodeProfession(std::int32_t p, const std::string& c) { DefinirCode(G::Profession, p, c, 2); }

// --- Simulation -------------------------------------------------------------------------

TImportSimulation::TImportSimulation(TImportationEnColonnes* importCible, const TCorrespondanceImport* correspondance)
    : ImportCible(importCible), Correspondance(correspondance) {
  // The other methods use ImportCible and Correspondance without testing them, so both must be
  // non-null and must outlive this object.
  Initialiser();
}

// Declares one plain text field for each mapped column, in place of typed fields. The source then
// delivers raw texts that cannot fail on conversion to a date or number, and TraiterLigne does the
// conversion itself to note errors cell by cell.
void TImportSimulation::DefinirChamps() {
  CorrespondanceBrute = std::make_unique<TCorrespondanceImport>();
  brutes_.clear();
  for (int i = 0; i < Correspondance->NombreColonnes(); ++i) {
    const std::string& colonne = Correspondance->Colonne(i);
    auto champ = std::make_unique<TChampStdString>(colonne, false, colonne, colonne);
    // These pointers are kept in column order, so brutes_[i] is the raw text of column i. They are
    // plain references to fields handed over below, and the list is cleared whenever the fields
    // are defined again.
    brutes_.push_back(champ.get());
    CorrespondanceBrute->Associer(colonne, champ.get());
    AjouterChamp(std::move(champ));
  }
}

void TImportSimulation::Debut() { ImportCible->Debut(); }

int TImportSimulation::Simuler(TSourceImport& source) {
  // Lowers the flag on any way out of the method, exceptions included, so the target import does
  // not stay in simulation mode for a later real run.
  struct TGardeSimulation {
    TImportationEnColonnes* cible;
    ~TGardeSimulation() { cible->EnSimulation = false; }
  } garde{ImportCible};
  ImportCible->EnSimulation = true;
  // The results of an earlier run are dropped first, since the lines are appended and the column
  // index is filled only while the list of lines is empty.
  IndicesColonnes.clear();
  Lignes.clear();
  NombreErreursCorrespondance = 0;
  MessageCorrespondance.clear();
  try {
    // Mapping errors do not stop the preview. Their number and text are kept, and TraiterLigne
    // puts them on each line.
    ImportCible->VerifierCorrespondance(*Correspondance);
  } catch (const ERapportErreurCorrespondance& e) {
    NombreErreursCorrespondance = e.NombreErreurs;
    for (const auto& l : e.Lignes) MessageCorrespondance += (MessageCorrespondance.empty() ? "" : std::string(importCRLF)) + l;
  }
  // The source is read by this object, so it needs the target's settings to read the texts as the
  // real import would.
  Reglages = ImportCible->Reglages;
  // The whole read runs inside this call because TraiterLigne executes the target's own line
  // processing, including its creations.
  ImportCible->Cibles().ExecuterSansEcriture([&] {
    try {
      (void)Importer(source, *CorrespondanceBrute);
    } catch (const ERapportErreurImportExport&) {
      // Lines the source could not read are left out of the preview.
    }
  });
  // Zero when no line was delivered; InfosCellule then answers false for any request.
  return NombreLignes();
}

// Previews one line in three stages: raw texts go into the real fields, then the mapping and cell
// errors are weighed, and only a line free of both is processed by the target import.
void TImportSimulation::TraiterLigne(int, const TCorrespondanceImport&) {
  // Clears the values left by the previous line, which would otherwise show through in columns
  // that have no text or fail to convert.
  ImportCible->ReinitialiserChamps();
  const int n = Correspondance->NombreColonnes();
  TInfosVisualisationLigne ligne;
  // Cell 0 carries the state of the whole line and column i sits at i + 1: three columns make four
  // cells.
  ligne.Cellules.resize(static_cast<std::size_t>(n) + 1);
  const bool premiere = Lignes.empty();
  std::string messagesRefus;
  bool refus = false;
  for (int i = 0; i < n; ++i) {
    auto& cellule = ligne.Cellules[static_cast<std::size_t>(i) + 1];
    cellule.Texte = brutes_[static_cast<std::size_t>(i)]->Valeur;
    // The index is built on the first line only, as the columns are the same for all lines. Names
    // are compared without case, so if two columns differ only by case the later one is kept.
    if (premiere) IndicesColonnes[CleSansCasse(Correspondance->Colonne(i))] = i;
    TChampImportExport* champ = Correspondance->Champ(i);
    // A column tied to no field still shows its text, but has nothing to check.
    if (champ == nullptr) continue;
    try {
      champ->Importer(cellule.Texte, 0);
    } catch (const EExceptionImportStatut& e) {
      // This exception brings its own status, which may be milder than a refusal. Any other
      // exception counts as 4.
      cellule.Statut = e.Statut;
      cellule.Message = e.what();
    } catch (const std::exception& e) {
      cellule.Statut = 4;
      cellule.Message = e.what();
    }
    // Only status 4 blocks the line. Cells with another status keep their message while the line
    // goes on.
    if (cellule.Statut == 4) {
      refus = true;
      messagesRefus += (messagesRefus.empty() ? "" : std::string(importCRLF)) + cellule.Message;
    }
  }
  auto& tete = ligne.Cellules.front();
  // Mapping errors take precedence over cell refusals. In both cases the target's processing is
  // skipped, since its fields may be missing or hold no valid value.
  if (NombreErreursCorrespondance > 0) {
    tete.Statut = 5;
    tete.Message = MessageCorrespondance;
  } else if (refus) {
    tete.Statut = 4;
    tete.Message = messagesRefus;
  } else {
    for (int i = 0; i < n; ++i) {
      TChampImportExport* champ = Correspondance->Champ(i);
      std::string message;
      // The order of the tests matters: the field must exist, then belong to a set, before the set
      // is asked whether it is complete. An incomplete set marks each of its mapped columns,
      // replacing a milder status noted earlier.
      if (champ == nullptr || !champ->APourParent() || champ->EnsembleComplet(&message)) continue;
      auto& cellule = ligne.Cellules[static_cast<std::size_t>(i) + 1];
      cellule.Statut = 1;
      cellule.Message = message;
    }
    try {
      // Checked before the line is processed, so an exception about a set prevents the target from
      // working on incomplete data.
      ImportCible->ControlerEnsembles();
      // The current line is not stored yet, so the number passed counts the lines before it: 0 for
      // the first.
      ImportCible->TraiterLigne(NombreLignes(), *Correspondance);
    } catch (const EExceptionImportStatut& e) {
      tete.Statut = e.Statut;
      tete.Message = e.what();
    } catch (const std::exception& e) {
      tete.Statut = 4;
      tete.Message = e.what();
    }
  }
  // Added last and whatever the errors, so the preview keeps a line for each one the source
  // delivered and the numbering stays in step.
  Lignes.push_back(std::move(ligne));
}

bool TImportSimulation::InfosCellule(std::string_view colonne, int numeroLigne, std::string* message,
                                     std::uint8_t& statut, std::string& texte) const {
  auto it = IndicesColonnes.find(CleSansCasse(colonne));
  if (it == IndicesColonnes.end() || numeroLigne < 1 || numeroLigne > NombreLignes()) return false;
  const auto& ligne = Lignes[static_cast<std::size_t>(numeroLigne) - 1];
  const auto& cellule = ligne.Cellules[static_cast<std::size_t>(it->second) + 1];
  const auto& tete = ligne.Cellules.front();
  texte = cellule.Texte;
  // A status on the whole line hides that of the cell, so every cell of a refused line shows the
  // line's message. The text remains the cell's own.
  const auto& source = tete.Statut != 0 ? tete : cellule;
  statut = source.Statut;
  if (message != nullptr) *message = source.Message;
  return true;
}

}  // namespace brevanor
