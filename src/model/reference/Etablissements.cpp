// The establishment kind: its declaration with its older layouts, the default establishment,
// the read hook, and the merge of another base's establishments (the feasibility of the
// pairing, the national numbers made equal before, each record after).
#include "model/reference/Etablissements.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/objects/Format.h"
#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/orders/OptionsFusion.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ParametresModele.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/Comportements.h"
#include "netbase/ContexteApplication.h"
#include "netbase/Fusion.h"
#include "netbase/NetBase.h"

namespace brevanor {

// Defined with the accessors.
void InstallerServicesDesEtablissements(TNetGenre* table);

namespace {

using TEt = TypeEtablissement;
using F = FormeOrdre;

// These values index etChamps, the offset tables of the older layouts, the dump and the orders, so
// their order must follow the entries of etChamps exactly. etDecalages also relies on etDate
// closing the part that the layouts share.
enum : std::uint8_t {
  etIdent,
  etNom,
  etRang,
  etAdresse,
  etGenre,
  etRNE,
  etCP,
  etVille,
  etAcademie,
  etDepartement,
  etTelSecretariat,
  etTelScolarite,
  etFax,
  etDate,
  etRNESTS,
  etAnnee,
  etStatut,
  etSensible,
  etOrigine,
  etChemin,
  etNombreChamps
};

// Each entry ties a member of the record in memory to its offset in the stored layout. A text
// takes its length plus one byte: Nom at 4 with 255 characters ends at 260, where the rank starts.
// Gaps keep numbers aligned: Fax ends at 705 and the date starts at 712. The last text ends at
// 995, within the 1000 bytes declared for the kind. Position has no entry here.
constexpr std::array<TChampGenre, etNombreChamps> etChamps{
    ChampEntier("Ident", offsetof(TEt, Ident), 0),
    ChampTexte("Nom", offsetof(TEt, Nom), 4, 255),
    ChampEntier("RangEtablissement", offsetof(TEt, RangEtablissement), 260),
    ChampTexte("Adresse", offsetof(TEt, Adresse), 264, 255),
    ChampReference("GenreEtablissement", offsetof(TEt, GenreEtablissement), 520, "GENREETABLISSEMENT",
                   "Genre Etablissement Inexistant", 11),
    ChampTexte("NumeroRNE", offsetof(TEt, NumeroRNE), 524, LongueurNumeroRNE),
    ChampTexte("CP", offsetof(TEt, CP), 533, 5),
    ChampTexte("Ville", offsetof(TEt, Ville), 539, 30),
    ChampTexte("Academie", offsetof(TEt, Academie), 570, 30),
    ChampTexte("Departement", offsetof(TEt, Departement), 601, 40),
    ChampTexte("TelSecretariat", offsetof(TEt, TelSecretariat), 642, 20),
    ChampTexte("TelScolarite", offsetof(TEt, TelScolarite), 663, 20),
    ChampTexte("Fax", offsetof(TEt, Fax), 684, 20),
    ChampDateHeure("DateFichiersGEP", offsetof(TEt, DateFichiersGEP), 712),
    ChampTexte("NumeroRNESTS", offsetof(TEt, NumeroRNESTS), 720, LongueurNumeroRNE),
    ChampEntierSigne("AnneeScolaireSTS", offsetof(TEt, AnneeScolaireSTS), 732),
    ChampEntier("Statut", offsetof(TEt, Statut), 736, 1),
    ChampEntier("Sensible", offsetof(TEt, Sensible), 737, 1),
    ChampEntierSigne("OrigineConstruction", offsetof(TEt, OrigineConstruction), 738, 1),
    ChampTexte("CheminExportMorVane", offsetof(TEt, CheminExportMorVane), 739, 255),
};
constexpr std::array<std::uint8_t, 1> etCle3{etRang};
// The rank is a signed member, so its key has to be compared as signed; otherwise a negative rank
// would sort after the positive ones.
constexpr std::array<std::uint8_t, 1> etSens3{SensSigne};
constexpr std::array<std::uint8_t, 1> etCle4{etRNE};
// Index 3 accepts equal ranks, which etFusionner needs because a record copied with rank 0 exists
// for a moment beside the main establishment. Index 4 refuses a national number already present,
// and etFusionner counts on that refusal to recognise an establishment that both bases hold.
constexpr std::array etIndex{TIndexGenre{3, etCle3, false, etSens3}, TIndexGenre{4, etCle4, true}};

// The older layouts: before 11.0.1 up to the GEP files' date (the origin taken from that date),
// before 12 with the status, mark and origin after it, before 12.0.7 with the export path too.
using TEtDecalages = std::array<std::int32_t, etNombreChamps>;
// Builds the offsets of an older layout from the current ones. -1 marks a field that the layout
// lacks, and either argument may be -1 for that reason. The STS number and the STS year keep -1 in
// the three layouts built here.
constexpr TEtDecalages etDecalages(std::int32_t statut, std::int32_t chemin) {
  TEtDecalages d{};
  // The fields up to the date never moved, so their offsets are taken from etChamps. A field
  // inserted before etDate or moved there would change the reading of the older layouts too.
  for (std::size_t i = 0; i < d.size(); ++i) d[i] = i <= etDate ? static_cast<std::int32_t>(etChamps[i].Reseau) : -1;
  if (statut >= 0) {
    // Status, mark and origin are three consecutive bytes: with statut at 720 they sit at 720, 721
    // and 722, which leaves 723 for the export path.
    d[etStatut] = statut;
    d[etSensible] = statut + 1;
    d[etOrigine] = statut + 2;
  }
  d[etChemin] = chemin;
  return d;
}
constexpr TEtDecalages etAvant1101 = etDecalages(-1, -1);
// Offset 720 holds the STS number in the current layout but the status in this one, so the same
// bytes mean different things depending on the layout chosen.
constexpr TEtDecalages etAvant1200 = etDecalages(720, -1);
constexpr TEtDecalages etAvant1207 = etDecalages(720, 723);
// This layout stores no origin, so it is worked out once the date has been read. The two later
// layouts carry the origin themselves and need no such step.
void etCompleter1101(void* memoire) {
  TEt& e = *static_cast<TEt*>(memoire);
  e.OrigineConstruction = e.DateFichiersGEP != 0 ? OrigineGEP : OrigineNouvelleBase;
}
// The sizes include the padding at the end: three bytes from 720 end at 723, rounded up to 728,
// and a path of 256 bytes from 723 ends at 979, rounded up to 984.
constexpr std::array etAnciennes{
    TFormeAncienne{.VersionBorne = 1100, .TailleReseau = 720, .Decalages = etAvant1101, .ReleaseBorne = 1,
                   .Completer = &etCompleter1101},
    TFormeAncienne{.VersionBorne = 1200, .TailleReseau = 728, .Decalages = etAvant1200},
    TFormeAncienne{.VersionBorne = 1200, .TailleReseau = 984, .Decalages = etAvant1207, .ReleaseBorne = 7},
};

// Field values reach the dump as unsigned, so the sign is restored here: 0xFFFFFFFF is written as
// -1.
std::string etEntierSigne(std::uint32_t v) { return std::to_string(static_cast<std::int32_t>(v)); }
std::string etTexteStatut(std::uint32_t v) { return v == 0 ? "PUBLIC" : v == 1 ? "PRIVE" : "statut inconnu"; }
// The texts stand in the order of the Origine constants. A value of 4 or more gives an empty text
// instead of reading past the array.
std::string etTexteOrigine(std::uint32_t v) {
  static constexpr std::array<const char*, 4> textes{"Nouvelle base", "GEP", "STSWEB", "Autre"};
  return v < textes.size() ? textes[v] : std::string();
}
// A zero date means that no files were read, and it is dumped as an empty text rather than as the
// calendar's starting day.
std::string etDateGEP(double date) { return date > 0 ? FormaterDateModele("dd mmmm yyyy", date) : std::string(); }

// The order of the entries fixes the item numbers that Decrire selects by. Items 0 to 2 (number,
// position, ident) come before this list, so Nom is item 3, the kind item 6 and the export path
// item 21. An entry inserted in the middle renumbers those after it.
constexpr std::array etDump{
    TElementDump{"Nom = '%s';", etNom},
    TElementDump{.Format = "RangEtablissement = '%s';", .Champ = etRang, .Texte = &etEntierSigne},
    TElementDump{"Adresse = '%s';", etAdresse},
    TElementDump{.Format = "GenreEtablissement = %d;", .Champ = etGenre, .ChampsImbriques = 0},
    TElementDump{"NumeroRNE = '%s';", etRNE},
    TElementDump{"CP = '%s';", etCP},
    TElementDump{"Ville = '%s';", etVille},
    TElementDump{"Academie = '%s';", etAcademie},
    TElementDump{"Departement = '%s';", etDepartement},
    TElementDump{"TelSecretariat = '%s';", etTelSecretariat},
    TElementDump{"TelScolarite = '%s';", etTelScolarite},
    TElementDump{"Fax = '%s';", etFax},
    TElementDump{.Format = "Date Fichiers GEP = '%s';", .Champ = etDate, .TexteReel = &etDateGEP},
    TElementDump{"NumeroRNE STS = '%s';", etRNESTS},
    TElementDump{.Format = "Annee scolaire STS = '%s';", .Champ = etAnnee, .Texte = &etEntierSigne},
    TElementDump{.Format = "Statut = '%s';", .Champ = etStatut, .Texte = &etTexteStatut},
    TElementDump{.Format = "Sensible = '%s';", .Champ = etSensible, .Texte = &MotBooleenDump},
    TElementDump{.Format = "OrigineConstruction = '%s';", .Champ = etOrigine, .Texte = &etTexteOrigine},
    TElementDump{"CheminExportMorVane = '%s';", etChemin},
};

// The correction is named by its class text, which must stay identical to the name of the deletion
// order in etOrdres.
constexpr std::array etVerificateurs{
    TVerificateurGenre{.Champ = etGenre, .Message = "NumeroGenreEtablissement",
                       .ClasseCorrection = "TOrdreSupprimerEtablissement"},
};

// Gives null when the order's table is not a TNetGenre, so callers test the result before using
// it.
TNetGenre* etTable(TOrdreDBReseauModal* o) { return dynamic_cast<TNetGenre*>(o->Table()); }

// When no establishment has the national number of the table's current buffer, one is made
// from that buffer named "BREVANOR"; its failure under (32, 7).
TResultat* etParDefaut(TOrdreDBReseauModal* o) {
  TNetGenre* t = etTable(o);
  if (t == nullptr || t->Curseur() == nullptr) return nullptr;
  TEt modele;
  // The buffer is copied first, because the search and the creation below work on the same table
  // and the model must not change under them.
  std::memcpy(&modele, t->Article(), sizeof modele);
  // Since national numbers are unique, a creation with a number already held could only be
  // refused; the order then ends without error. On the zeroed buffer left by etApresLecture the
  // number is empty, and a table with no records has no match, so the creation goes on.
  if (TEtablissement::NumeroDeNumeroRNE(o->Base(), LireTexteCourt(&modele.NumeroRNE)) != 0) return nullptr;
  // Position and ident belong to the record the buffer came from; they are cleared so that the new
  // one does not claim them.
  modele.Position = 0;
  modele.Ident = 0;
  EcrireTexteCourt(&modele.Nom, 255, "BREVANOR");
  TResultatParCode* r = nullptr;
  TResultatParCode* cumul = nullptr;
  {
    // The guard lives in its own block, so the table's position is given back before the result is
    // returned.
    const TPositionGardee garde(t);
    if (!TEtablissement::CreerSurModele(o->Base(), modele, &r, 0) && r != nullptr)
      (void)TResultatParCode::AjouterSiErreur(r, cumul, ModuleEtablissement, 7, NumeroAucun);
  }
  return cumul;
}

// After the table was read: a new base gets its first establishment, then the names of the
// administration's sources are refreshed for the base shown (for another base while a base is
// converted).
TResultat* etApresLecture(TNetGenre* table) {
  // Only an open table without records gets the default; a base that already has an establishment
  // is left as it is.
  if (table->Curseur() != nullptr && table->NombreArticles() == 0) {
    // The default order takes its model from this buffer, so it is zeroed first: the new
    // establishment then has rank 0, which makes it the main one, no kind and no national number.
    std::memset(table->Article(), 0, sizeof(TEt));
    TPossede<TOrdreDBReseauModal> o(CreerOrdreGenre(GenreEtablissement, "TOrdreCreerEtablissementsParDefaut", table, 0));
    if (o) Liberer(o->Executer());  // its result is not kept
  }
  TNetBase* base = table->GetBase();
  if (base != nullptr && base->Contexte() != nullptr) {
    TServicesEtablissements& s = ServicesEtablissements(*base->Contexte());
    const bool principale = base->GetNumero() == 0;
    // The inequality covers both cases at once: base 0 refreshes when no conversion runs (true,
    // false), another base when one does (false, true). Base 0 during a conversion and another
    // base outside one do nothing. The function is tested first because it may never have been
    // installed.
    if (s.ActualiserNomsSourcesAdministratives && principale != s.ConversionBaseEnCours)
      s.ActualiserNomsSourcesAdministratives();
  }
  return nullptr;
}

// The national numbers of a table in rank order, each once.
std::vector<std::string> etNumeros(TNetGenre* t) {
  std::vector<std::string> numeros;
  if (t == nullptr || t->Curseur() == nullptr) return numeros;
  TEt e;
  // Positions in an index start at 1. Reading through index 3 puts the lowest rank first, so
  // front() is the main establishment's number when no rank is negative.
  for (std::uint32_t p = 1; p <= t->NombreArticles(); ++p)
    if (TypeQo::LireALaPosition(t->Curseur(), 3, p, &e) != 0) {
      const std::string n = LireTexteCourt(&e.NumeroRNE);
      if (std::find(numeros.begin(), numeros.end(), n) == numeros.end()) numeros.push_back(n);
    }
  return numeros;
}

// The pairing flags the merge's first pass noted, or found again.
std::uint8_t etDrapeaux(TNetGenre* destination, TNetGenre* source, TNetParametresFusion* parametres) {
  if (const TOptionsFusion* options = OptionsFusion(parametres)) return options->DrapeauxEtablissements;
  std::uint8_t drapeaux = 0;
  std::string message;
  // The analysis takes the source first, the reverse of this function's parameters. Passing a
  // message keeps a refusal from being shown to the user again; the text is dropped.
  Liberer(TEtablissement::AnalyseFaisabiliteFusion(source, destination, drapeaux, &message));
  return drapeaux;
}

// The first pass checks that the establishments can be paired (a merge of a chosen base only);
// the pass of the merge's kind first gives the two bases' single establishments the same number.
TResultat* etAvantFusion(TNetGenre* table, TNetGenre* source, TNetParametresFusion* parametres) {
  if (source == nullptr || parametres == nullptr) return nullptr;
  // Genre 0 is the first pass. It changes neither base: it only notes the flags in the options for
  // the later pass and hands back the refusal, if there is one.
  if (parametres->Genre == 0) {
    if (parametres->GenreDemande != 1) return nullptr;
    std::uint8_t drapeaux = 0;
    TResultat* r = TEtablissement::AnalyseFaisabiliteFusion(source, table, drapeaux, nullptr);
    if (TOptionsFusion* options = OptionsFusion(parametres)) options->DrapeauxEtablissements = drapeaux;
    return r;
  }
  TNetBase* destination = table->GetBase();
  TNetBase* autre = source->GetBase();
  const std::uint8_t drapeaux = etDrapeaux(table, source, parametres);
  TResultatParCode* r = nullptr;
  // The destination's single establishment has no number and the source's has one, so the
  // destination's main establishment takes the source's. With the numbers equal, etFusionner finds
  // the two to be the same school.
  if ((drapeaux & FusionEtablissementNumeroSource) != 0) {
    const std::vector<std::string> numeros = etNumeros(source);
    const std::uint32_t principal = TEtablissement::NumeroPrincipal(destination);
    if (!numeros.empty() && principal != 0)
      (void)TEtablissement::ModifierNumeroRNE(destination, principal, numeros.front(), &r, 0);
  } else if ((drapeaux & FusionEtablissementNumeroDestination) != 0) {
    // The opposite case: the source's single establishment has no number and receives that of the
    // destination's main one.
    const std::string numero = TEtablissement::GetNumeroRNE(destination, TEtablissement::NumeroPrincipal(destination));
    const std::uint32_t principal = TEtablissement::NumeroPrincipal(autre);
    if (principal != 0) (void)TEtablissement::ModifierNumeroRNE(autre, principal, numero, &r, 0);
  } else if ((drapeaux & FusionEtablissementNumeroChoisi) != 0) {
    const TOptionsFusion* options = OptionsFusion(parametres);
    const std::uint32_t principal = TEtablissement::NumeroPrincipal(autre);
    // The chosen number exists only in the options. When the flag was found again without them,
    // nothing is written and the source keeps its empty number.
    if (principal != 0 && options != nullptr)
      (void)TEtablissement::ModifierNumeroRNE(autre, principal, options->NumeroRNE, &r, 0);
  }
  Liberer(r);  // a failure falls back on the search by national number
  return nullptr;
}

// One source establishment: its kind translated (none: left out); created here as a second
// establishment, or, when a base is converted, written over the main one; one refused is
// found again by its national number; the correspondence recorded.
TResultat* etFusionner(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  TNetBase* base = table->GetBase();
  if (base == nullptr || table->Curseur() == nullptr) return nullptr;
  TEt e;
  // The changes below are made on a copy, so the source record keeps its own position, ident and
  // kind.
  std::memcpy(&e, source, sizeof e);
  const std::uint32_t numeroSource = TypeQo::ArticleCourant(source);
  // A kind of 0 means none and needs no translation. A kind without a counterpart leaves the
  // establishment out before anything is written and before a correspondence is noted.
  if (e.GenreEtablissement != 0 && !TraduireReferenceFusion(parametres, "GENREETABLISSEMENT", e.GenreEtablissement))
    return nullptr;
  e.Position = 0;
  e.Ident = 0;
  const TPositionGardee garde(table);
  TResultatParCode* r = nullptr;
  std::uint32_t cible = 0;
  // Writing over the main establishment needs both Genre 3 and rank 0; a second establishment of a
  // converted base is created like the others.
  if (parametres->Genre != 3 || e.RangEtablissement != 0) {
    if (TEtablissement::CreerSurModele(base, e, &r)) {
      // The creation leaves the new record current, so its number must be read before another call
      // moves the cursor.
      cible = TypeQo::ArticleCourant(table->Curseur());
      // The result is released and reset so that the change of rank starts with an empty one. The
      // copy still carries the source's rank, often 0, and setting it to 1 keeps a single main
      // establishment.
      Liberer(r);
      r = nullptr;
      (void)TEtablissement::ModifierRang(base, cible, 1, &r);
    }
  } else {
    const std::uint32_t principal = TEtablissement::NumeroPrincipal(base);
    if (principal != 0 && TEtablissement::ModifierSurModele(base, principal, e, &r)) cible = principal;
  }
  Liberer(r);
  // Reached with 0 when the creation or the change was refused. If etAvantFusion gave both bases
  // the same number, for instance, the unique index refuses the copy, and this search returns the
  // destination's own establishment as the target.
  if (cible == 0) cible = TEtablissement::NumeroDeNumeroRNE(base, LireTexteCourt(&e.NumeroRNE));
  // Still 0 means that no counterpart was found; no pair is noted then, so the source number is
  // not tied to record 0.
  if (cible != 0 && parametres->TableSource != nullptr)
    parametres->Correspondances.NoterCorrespondanceFusion(parametres->TableSource, numeroSource, cible);
  return nullptr;
}

// Declared on a base: the table takes part in the merge's first pass; the services it gives
// the other kinds are installed.
void etDeclaree(TNetGenre* table) {
  // Only the lowest bit is added; passes already set for this kind are kept.
  table->GenresFusion = static_cast<std::uint8_t>(table->GenresFusion | 1u);
  InstallerServicesDesEtablissements(table);
}

// Missing 3; the main establishment (rank 0) unforced 38; then the kind's cascade rows and,
// unless checking only, the record (9).
TResultat* etSupprimer(TOrdreDBReseauModal* o) {
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  return o->TraiterForme(ModuleEtablissement, 9, n, [&] {
    TNetGenre* t = etTable(o);
    if (t == nullptr || t->Curseur() == nullptr) LeverErreurParCode(3, n);
    o->AllerAExistant(n);
    TEt e;
    // The rank is read from a copy taken while the record is current.
    std::memcpy(&e, t->Article(), sizeof e);
    // Boolean 0 of the order is the forcing asked by the caller; without it the main establishment
    // stays, as the base needs one of rank 0.
    if (!o->GetBooleen(0) && e.RangEtablissement == 0) LeverErreurParCode(38, n);
    ExecuterCascadesGenre(o, n);
    if (!o->AvecEcriture()) return;
    // The cascade may have moved the table's position, so the record is made current again before
    // it is deleted.
    o->AllerAExistant(n);
    o->EcrireSuppression(n);
  });
}

constexpr std::array<std::uint8_t, 1> etCreation{etRang};
constexpr std::span<const TChampGenre> etC{etChamps};
// Orders are found by their class text, as etApresLecture does for the default one, so a renamed
// row must be renamed wherever that text is used. The Tableau rows name in last place the order
// for a single establishment, which must also be in this list. -1 stands where an order is tied to
// no single field.
constinit const TClasseOrdreGenre etOrdres[] = {
    {"TOrdreCreerEtablissementsParDefaut", &GenreEtablissement, etC, F::ParDefaut, -1, nullptr, nullptr, {},
     &etParDefaut},
    {"TOrdreCreerEtablissementSurModele", &GenreEtablissement, etC, F::CreerSurModele},
    {"TOrdreModifierEtablissementSurModele", &GenreEtablissement, etC, F::ModifierSurModele},
    {"TOrdreModifierRangEtablissementEtablissement", &GenreEtablissement, etC, F::ModifierChamp, etRang,
     "RangEtablissement"},
    {"TOrdreModifierNumeroRNEEtablissement", &GenreEtablissement, etC, F::ModifierChamp, etRNE, "NumeroRNE"},
    {"TOrdreSupprimerEtablissement", &GenreEtablissement, etC, F::Supprimer, -1, nullptr, nullptr, {}, &etSupprimer},
    {"TOrdreCreerEtablissement", &GenreEtablissement, etC, F::Creer, -1, nullptr, nullptr, etCreation},
    {"TOrdreModifierNomEtablissement", &GenreEtablissement, etC, F::ModifierChamp, etNom, "Nom"},
    {"TOrdreModifierAdresseEtablissement", &GenreEtablissement, etC, F::ModifierChamp, etAdresse, "Adresse"},
    {"TOrdreModifierGenreEtablissementEtablissement", &GenreEtablissement, etC, F::ModifierChamp, etGenre,
     "NumeroGenreEtablissement"},
    {"TOrdreModifierGenreEtablissementTableauEtablissement", &GenreEtablissement, etC, F::ModifierChampTableau,
     etGenre, "NumeroGenreEtablissement", "TOrdreModifierGenreEtablissementEtablissement"},
    {"TOrdreModifierCPEtablissement", &GenreEtablissement, etC, F::ModifierChamp, etCP, "CodePostal"},
    {"TOrdreModifierVilleEtablissement", &GenreEtablissement, etC, F::ModifierChamp, etVille, "Ville"},
    {"TOrdreModifierAcademieEtablissement", &GenreEtablissement, etC, F::ModifierChamp, etAcademie, "Academie"},
    {"TOrdreModifierDepartementEtablissement", &GenreEtablissement, etC, F::ModifierChamp, etDepartement,
     "Departement"},
    {"TOrdreModifierTelSecretariatEtablissement", &GenreEtablissement, etC, F::ModifierChamp, etTelSecretariat,
     "TelSecretariat"},
    {"TOrdreModifierTelScolariteEtablissement", &GenreEtablissement, etC, F::ModifierChamp, etTelScolarite,
     "TelScolarite"},
    {"TOrdreModifierFaxEtablissement", &GenreEtablissement, etC, F::ModifierChamp, etFax, "Fax"},
    {"TOrdreModifierDateFichiersGEPEtablissement", &GenreEtablissement, etC, F::ModifierChamp, etDate,
     "DateFichiersGEP"},
    {"TOrdreModifierAnneeScolaireSTSEtablissement", &GenreEtablissement, etC, F::ModifierChamp, etAnnee,
     "AnneeScolaireSTS"},
    {"TOrdreModifierOrigineConstructionEtablissement", &GenreEtablissement, etC, F::ModifierChamp, etOrigine,
     "_OrigineConstruction"},
    {"TOrdreModifierOrigineConstructionTableauEtablissement", &GenreEtablissement, etC, F::ModifierChampTableau,
     etOrigine, "_OrigineConstruction", "TOrdreModifierOrigineConstructionEtablissement"},
    {"TOrdreModifierCheminExportMorVaneEtablissement", &GenreEtablissement, etC, F::ModifierChamp, etChemin,
     "CheminExportMorVane"},
};

}  // namespace

// This description and etOrdres point to each other. The extern declaration in the header lets the
// orders take its address earlier, and constinit has both ready before any code runs, so
// registration does not depend on the order of start-up.
constinit const TGenreTable GenreEtablissement{
    .Nom = "ETABLISSEMENT",
    .ClasseTable = "TNetEtablissement",
    .Module = ModuleEtablissement,
    .TailleMemoire = sizeof(TEt),
    .TailleReseau = TailleReseauEtablissement,
    .Champs = etChamps,
    .Index = etIndex,
    .Verificateurs = etVerificateurs,
    .Dump = etDump,
    .Anciennes = etAnciennes,
    .Ordres = etOrdres,
    .ApresDeclaration = &etDeclaree,
    .Fusionner = &etFusionner,
    .GarderSurReferenceInvalide = true,
    .AvantFusion = &etAvantFusion,
    .DefautsALaCreation = true,
    .ApresLectureTable = &etApresLecture,
};

void InitialiserEtablissements() { (void)EnregistrerGenre(GenreEtablissement); }

// Flags are added to drapeaux and never cleared, so the caller starts from 0. The tests go from
// the most specific to the general, and at most one flag is set per call. A refusal sets none and
// returns an error that the caller must release.
TResultat* TEtablissement::AnalyseFaisabiliteFusion(TNetGenre* source, TNetGenre* destination, std::uint8_t& drapeaux,
                                                     std::string* message) {
  const std::vector<std::string> ls = etNumeros(source);
  std::vector<std::string> ld = etNumeros(destination);
  const char* cle = nullptr;
  // One establishment on each side is taken to be the same school when only one has a number. With
  // two numbers or none, the count below decides.
  if (ld.size() == 1 && ls.size() == 1) {
    if (ld[0].empty() && !ls[0].empty()) {
      drapeaux |= FusionEtablissementNumeroSource;
      return nullptr;
    }
    if (!ld[0].empty() && ls[0].empty()) {
      drapeaux |= FusionEtablissementNumeroDestination;
      return nullptr;
    }
  }
  // Several source establishments face a single one without a number: nothing tells which of them
  // it is, so the merge is refused.
  if (ls.size() > 1 && ld.size() == 1 && ld[0].empty()) {
    cle = "WinEtablissementFusionImpossibleEtablissementDansSourceEtAucunDansDestination";
  } else {
    // ld grows into the union of both lists, and two is the most a merged base may hold. Source
    // {A, B} with destination {A} gives two and passes; source {B, C} with destination {A} gives
    // three and is refused.
    for (const std::string& n : ls)
      if (std::find(ld.begin(), ld.end(), n) == ld.end()) ld.push_back(n);
    if (ld.size() <= 2) return nullptr;
    // Destination {A, B} and a single source establishment without a number: the empty text makes
    // three, but the school may be one of the two, so the number is left to be chosen instead of
    // refusing.
    if (ld.size() == 3 && ls.size() == 1 && ls[0].empty()) {
      drapeaux |= FusionEtablissementNumeroChoisi;
      return nullptr;
    }
    cle = "WinEtablissementFusionImpossibleNombreEtablissementTropGrand";
  }
  std::string texte;
  TraduireCle(cle, texte);
  // The reason goes to one place only, the caller's text or the screen; the error is returned in
  // both cases.
  if (message != nullptr) {
    *message = texte;
  } else {
    TNetBase* base = destination != nullptr ? destination->GetBase() : nullptr;
    (void)AfficherMessageDonnees(base != nullptr ? base->Contexte() : nullptr, texte);
  }
  return Creer<TErreur>("AnalyseFaisabiliteFusionEtablissements : Pas faisable");
}

// The PROSEC reading changes only the names that contain the tool: origin 0 gives "GEP / STS" or
// "PROECO / STS", while a base built from STSWEB gives "STS" either way.
std::string NomSourceAdministrative(std::uint8_t origine, bool lectureProsec) {
  const std::string outil = lectureProsec ? "PROECO" : "GEP";
  switch (origine) {
    case OrigineNouvelleBase: return outil + " / STS";
    case OrigineGEP: return outil;
    case OrigineSTSWEB: return "STS";
    default: return {};
  }
}

}  // namespace brevanor
