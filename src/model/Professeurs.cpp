// The teacher kind ("PROFESSEUR"): its fields, indexes, checks and dump items.
#include "model/Professeurs.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <string>

#include "core/objets/Duree.h"
#include "model/Disciplines.h"
#include "model/Matieres.h"
#include "model/OutilDuree.h"
#include "model/OrdresGenres.h"
#include "model/PositionGardee.h"
#include "model/ProfesseursInterne.h"
#include "model/ResultatParCode.h"
#include "model/TableGenre.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using TPf = TypeProfesseur;

// 3: (name, first name), unique whatever the case; 4: extracted teachers first, then by
// name; 5: by remaining duration.
constexpr std::array<std::uint8_t, 2> pfCle3{pfNom, pfPrenom};
constexpr std::array<std::uint8_t, 3> pfCle4{pfExtrait, pfNom, pfPrenom};
// Directions pair with pfCle4 by position, so the two arrays must keep the same length and order.
// Descending on the first field puts 1 before 0: an extracted teacher named Z comes before a
// teacher named A who is not extracted.
constexpr std::array<std::uint8_t, 3> pfSens4{SensDecroissant, SensCroissant, SensCroissant};
// Remaining duration alone is the key, so teachers with equal durations share it.
constexpr std::array<std::uint8_t, 1> pfCle5{pfDureeRestante};
// Only index 3 is declared unique; 4 and 5 accept equal keys. Index 4 is the one that needs
// explicit directions, as it mixes both.
constexpr std::array pfIndex{TIndexGenre{3, pfCle3, true}, TIndexGenre{4, pfCle4, false, pfSens4},
                             TIndexGenre{5, pfCle5, false}};

// A subject read from the base file that names nothing becomes the no-subject article (the
// after-read step); the other references that name nothing are reported.
bool pfReferenceAdmise(std::size_t champ, const void*) { return champ == pfMatiere; }

// Only the sentinel prints as an asterisk. A limit of 0 half-days is a real value here and prints
// as 0, unlike in pfTextePas.
std::string pfTexteMaxDemiJournees(std::uint32_t v) {
  return v == ProfesseurSansMaximumDemiJournees ? "*" : std::to_string(v);
}
// For these limits 0 is the special value: 0 gives an asterisk, 4 gives 4.
std::string pfTextePas(std::uint32_t v) { return v == 0 ? "*" : std::to_string(v); }
// No value is special here, so 0 prints as 0.
std::string pfTexteNombre(std::uint32_t v) { return std::to_string(v); }
// Durations are stored as plain reals and wrapped in a TDuree only to be written in hours and
// minutes.
std::string pfTexteDuree(double v) {
  std::string texte;
  TOutilDuree::FormaterEnHeuresEtMinutes(TDuree(v), texte);
  return texte;
}
// Items 3 to 31 (the field set of a dump holds 32 items; the later ones are not shown).
constexpr std::array pfDump{
    TElementDump{"Nom = '%s';", pfNom},
    TElementDump{"Prénom = '%s';", pfPrenom},
    TElementDump{"Abrev. = '%s';", pfAbreviation},
    TElementDump{"Infos = '%s';", pfInfos},
    TElementDump{"EMail = '%s';", pfEMail},
    TElementDump{.Format = "NombreDOccurences = %s;", .Champ = pfOccurences, .Texte = &pfTexteNombre},
    TElementDump{"Civilite = %d;", pfCivilite},
    TElementDump{"Discipline = %d;", pfDiscipline},
    TElementDump{"NumeroIndividu = '%s';", pfNumeroIndividu},
    TElementDump{.Format = "TravailEnDemiJournee = %s;", .Champ = pfDemiJournee, .Texte = &MotBooleenDump},
    TElementDump{.Format = "QuotiteAnnuelle = %s;", .Champ = pfQuotiteAnnuelle, .TexteReel = &pfTexteDuree},
    TElementDump{.Format = "QuotiteService = %s;", .Champ = pfQuotiteService, .TexteReel = &pfTexteDuree},
    TElementDump{.Format = "MaxHeuresParJour = %s;", .Champ = pfMaxJour, .Texte = &pfTextePas},
    TElementDump{.Format = "MaxHeuresMatin = %s;", .Champ = pfMaxMatin, .Texte = &pfTextePas},
    TElementDump{.Format = "MaxHeuresApresMidi = %s;", .Champ = pfMaxApresMidi, .Texte = &pfTextePas},
    TElementDump{.Format = "MaxHeuresServices = %s;", .Champ = pfMaxServices, .TexteReel = &pfTexteDuree},
    TElementDump{.Format = "MaxMatinsTravailles = %s;", .Champ = pfMaxMatins, .Texte = &pfTexteMaxDemiJournees},
    TElementDump{.Format = "MaxApresMidisTravailles = %s;", .Champ = pfMaxApresMidis,
                 .Texte = &pfTexteMaxDemiJournees},
    TElementDump{.Format = "JoursLibresGarantis = %s;", .Champ = pfJoursLibres, .Texte = &pfTexteNombre},
    TElementDump{.Format = "DemiJoursLibresGarantis = %s;", .Champ = pfDemiJoursLibres, .Texte = &pfTexteNombre},
    TElementDump{.Format = "OccupationPonderee = %s;", .Champ = pfOccupation, .TexteReel = &pfTexteDuree},
    TElementDump{.Format = "AHE = %s;", .Champ = pfAHE, .TexteReel = &pfTexteDuree},
    TElementDump{.Format = "Decharge = %s;", .Champ = pfDecharge, .TexteReel = &pfTexteDuree},
    TElementDump{.Format = "DureeRestante = %s;", .Champ = pfDureeRestante, .TexteReel = &pfTexteDuree},
    TElementDump{.Format = "EstExtrait = %s;", .Champ = pfExtrait, .Texte = &TexteBooleenDump},
    TElementDump{"Statut = %d;", pfStatut},
    TElementDump{.Format = "RemplacantPotentiel = %s;", .Champ = pfRemplacant, .Texte = &MotBooleenDump},
    TElementDump{.Format = "NombreHeuresP1 = %s;", .Champ = pfHeuresP1, .Texte = &pfTexteNombre},
    TElementDump{.Format = "DemiJourneesAbsence = %s;", .Champ = pfDemiJourneesAbsence, .Texte = &pfTexteNombre},
};

// The services are found by application context and base number, so a base without a context has
// none. The answer may be null and the corrections below test it.
IServicesProfesseurs* pfServices(TNetBase* base) {
  return base != nullptr && base->Contexte() != nullptr ? ServicesDesProfesseurs(*base->Contexte(), base->GetNumero())
                                                        : nullptr;
}

// One field of the current teacher through its field order, run locally.
void pfModifierCourant(TNetGenre* table, const char* classe, std::uint32_t valeur) {
  // The kind is named directly, not read from the table, so the table given must be the teacher
  // one, already placed on the record to correct.
  TOrdreDBReseauModal* ordre = CreerOrdreGenre(GenreTableProfesseur, classe, table, 0);
  if (ordre == nullptr) return;
  // The parameter is set by position, not by name: this helper fits only orders whose first
  // published parameter is the number to correct.
  ordre->SetCardinal(0, valeur);
  TResultatParCode* r = nullptr;
  (void)ExecuterOrdreGenre(ordre, &r);  // a refused correction leaves the record wrong: reported
  // The result is released here, so a refusal is not passed back to the correction that asked for
  // it.
  Liberer(r);
}

// The default records of a kind of this module made first (its "ParDefaut" row, mode 0).
void pfCreerDefauts(TNetBase* base, const TGenreTable& genre, const char* classe) {
  TNetGenre* t = TableDuGenre(base, genre.Nom);
  // A base without this kind's table, or with a table that has no cursor, gets no defaults; the
  // caller notices because its second lookup still finds nothing.
  if (t == nullptr || t->Curseur() == nullptr) return;
  // Creating records can move the current one, so the guard gives this table its position back on
  // every way out below.
  const TPositionGardee garde(t);
  TOrdreDBReseauModal* ordre = CreerOrdreGenre(genre, classe, t, 0);
  if (ordre == nullptr) return;
  TResultatParCode* r = nullptr;
  (void)ExecuterOrdreGenre(ordre, &r);  // what is missing afterwards shows in the next step
  // Success is not tested here; the callers look the empty article up again instead.
  Liberer(r);
}

// The corrections set the kind's default article; its default articles are created first, so
// that a teacher is never left wrong (nor deleted) only because a default article was missing.
void pfCorrigerCivilite(TNetGenre* table, std::uint32_t) {
  // Without services the value written is 0, so the order still runs. The discipline and subject
  // corrections differ: they write nothing when no number is found.
  IServicesProfesseurs* s = pfServices(table->GetBase());
  pfModifierCourant(table, "TOrdreModifierCiviliteProfesseur", s != nullptr ? s->CiviliteParDefaut(true) : 0);
}
void pfCorrigerStatut(TNetGenre* table, std::uint32_t) {
  // Same fallback as for the civility: 0 is handed to the order when the base has no services.
  IServicesProfesseurs* s = pfServices(table->GetBase());
  pfModifierCourant(table, "TOrdreModifierStatutProfesseur", s != nullptr ? s->StatutDefinitifParDefaut(true) : 0);
}
void pfCorrigerDiscipline(TNetGenre* table, std::uint32_t) {
  TNetBase* base = table->GetBase();
  // A number of 0 means that the empty discipline does not exist yet. Its defaults are then
  // created and the number is asked for again, since it is known only afterwards: a first answer
  // of 0 and a second of 5 set the teacher's discipline to 5.
  if (TDiscipline::NumeroVide(base) == 0) pfCreerDefauts(base, GenreDiscipline, "TOrdreCreerDisciplinesParDefaut");
  // If the number is still 0 the teacher is left as it was, because writing 0 would give a
  // discipline that pfDisciplineCorrecte refuses again.
  if (const std::uint32_t vide = TDiscipline::NumeroVide(base); vide != 0)
    pfModifierCourant(table, "TOrdreModifierDisciplineProfesseur", vide);
}
void pfCorrigerMatiere(TNetGenre* table, std::uint32_t) {
  TNetBase* base = table->GetBase();
  // Same two lookups as for the discipline, on the subject kind: the defaults are created only
  // when no empty subject is found, so existing ones are not created a second time.
  if (TMatiere::NumeroVide(base) == 0) pfCreerDefauts(base, GenreMatiere, "TOrdreCreerMatieresParDefaut");
  if (const std::uint32_t vide = TMatiere::NumeroVide(base); vide != 0)
    pfModifierCourant(table, "TOrdreModifierMatierePrefProfesseur", vide);
}
// The discipline and the subject always name a record (0 is no article of theirs).
bool pfDisciplineCorrecte(TNetGenre* table, const void* article) {
  // The article must be a full teacher record in memory form, since it is cast without a check.
  return TDiscipline::Existe(table->GetBase(), static_cast<const TPf*>(article)->Discipline);
}
bool pfMatiereCorrecte(TNetGenre* table, const void* article) {
  // Tests the preferred subject stored in the article received, not the one of the table's current
  // record.
  return TMatiere::Existe(table->GetBase(), static_cast<const TPf*>(article)->MatierePref);
}

// Each row ties one reference field to its error text and its correction. Discipline and subject
// bring their own Correct test because 0 is wrong for them; the other rows set none. The
// establishment is corrected through an order class name, where the other four call a function
// that looks for a default number.
constexpr std::array pfVerificateurs{
    TVerificateurGenre{.Champ = pfCivilite, .Entete = "NumeroCivilite incorrect pour le Professeur ",
                       .Corriger = &pfCorrigerCivilite,
                       .TexteCorrection = "Correction NumeroCivilite pour le Professeur "},
    TVerificateurGenre{.Champ = pfDiscipline, .Correct = &pfDisciplineCorrecte,
                       .Entete = "NumeroDiscipline incorrect pour le Professeur ", .Corriger = &pfCorrigerDiscipline,
                       .TexteCorrection = "Correction NumeroDiscipline pour le Professeur "},
    TVerificateurGenre{.Champ = pfStatut, .Entete = "NumeroStatut incorrect pour le Professeur ",
                       .Corriger = &pfCorrigerStatut, .TexteCorrection = "Correction NumeroStatut pour le Professeur "},
    TVerificateurGenre{.Champ = pfEtablissementVS, .ClasseCorrection = "TOrdreModifierEtablissementVSProfesseur",
                       .Entete = "NumeroEtablissementVS incorrect pour le Professeur ",
                       .TexteCorrection = "Correction NumeroEtablissementVS pour le Professeur "},
    TVerificateurGenre{.Champ = pfMatiere, .Correct = &pfMatiereCorrecte,
                       .Entete = "NumeroMatierePref incorrect pour le Professeur ", .Corriger = &pfCorrigerMatiere,
                       .TexteCorrection = "Correction NumeroMatierePref pour le Professeur "},
};

// The record is prepared in a typed local and then copied as bytes, so the destination must have
// room for sizeof(TPf), the size declared as TailleMemoire below. Without an order the
// initialisation receives a null base.
void pfInitialiserModele(TOrdreDBReseauModal* ordre, void* modele) {
  TPf p;
  TAccesProfesseurs::InitialiserArticle(ordre != nullptr ? ordre->Base() : nullptr, p);
  std::memcpy(modele, &p, sizeof p);
}

}  // namespace

// Initialised at compile time, so other static objects can refer to it whatever their own order of
// initialisation. The memory size must stay that of TypeProfesseur, because the model initialiser
// copies exactly that many bytes; the network size is declared separately. The arrays listed here
// are constants of this unit and live as long as the program.
constinit const TGenreTable GenreTableProfesseur{
    .Nom = "PROFESSEUR",
    .ClasseTable = "TNetProfesseur",
    .Module = ModuleProfesseur,
    .TailleMemoire = sizeof(TPf),
    .TailleReseau = TailleReseauProfesseur,
    .Champs = ChampsDesProfesseurs,
    .Index = pfIndex,
    .Verificateurs = pfVerificateurs,
    .Dump = pfDump,
    .Ordres = OrdresDesProfesseurs,
    .InitialiserModele = &pfInitialiserModele,
    .ApresLecture = &ApresLectureProfesseur,
    .Fusionner = &FusionnerProfesseur,
    .GarderSurReferenceInvalide = true,
    .ReferenceInvalideAdmise = &pfReferenceAdmise,
    .DefautsALaCreation = true,
};

// The constant above only describes the kind; this call registers it. The answer is dropped, so
// the caller is not told of a refusal.
void InitialiserProfesseurs() { (void)EnregistrerGenre(GenreTableProfesseur); }

}  // namespace brevanor
