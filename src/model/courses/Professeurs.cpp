// The teacher kind ("PROFESSEUR"): its fields, indexes, checks and dump items.
#include "model/courses/Professeurs.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/objects/Duree.h"
#include "model/courses/Classes.h"
#include "model/courses/ProfesseursInterne.h"
#include "model/courses/ProfesseursServices.h"
#include "model/establishment/EtablissementsVS.h"
#include "model/establishment/Statuts.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Matieres.h"
#include "model/reference/OutilDuree.h"
#include "model/timetable/ServicesMoteur.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "platform/Dates.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

using TPf = TypeProfesseur;

// 3: (name, first name), unique whatever the case; 4: extracted teachers first, then by
// name; 5: by remaining duration.
constexpr std::array<std::uint8_t, 2> pfCle3{pfNom, pfPrenom};
constexpr std::array<std::uint8_t, 3> pfCle4{pfExtrait, pfNom, pfPrenom};
// Each direction goes with the key field at the same position in pfCle4, so the two arrays must
// change together. Descending on the extracted flag puts true before false: an extracted "Zola"
// comes before a non-extracted "Adam", and names run upwards inside each group.
constexpr std::array<std::uint8_t, 3> pfSens4{SensDecroissant, SensCroissant, SensCroissant};
constexpr std::array<std::uint8_t, 1> pfCle5{pfDureeRestante};
// Index 3 alone is unique, so a second teacher with the same name and first name is refused by it,
// while 4 and 5 accept equal keys, such as two teachers with the same remaining duration.
constexpr std::array pfIndex{TIndexGenre{3, pfCle3, true}, TIndexGenre{4, pfCle4, false, pfSens4},
                             TIndexGenre{5, pfCle5, false}};

// Older layouts (fields in the order of the field table, -1 where the layout has none):
// before 11.00 (232 bytes: durations in hundredths of an hour, a provisional mark for the
// status, a GEP teacher ident at 172 linked after the read), before 12.00 and 13.00 (640 and
// 648 bytes: durations in minutes, the mark as a whole number, the subject at 636, AcceptSMS
// at 640 from 12.00), before 13.0.5 (680 bytes: no inspector, the subject at 656 and the
// shortened days after it), before 14.00 (744 bytes: no half-board days; its reader named
// "Avant1401"). What they lack or hold in another form is completed once the record is in
// memory, then from the base (the after-read step).
constexpr std::int32_t pfAbs = -1;
// Entry N of this table and entry N of the four below describe the same field. The array size
// follows pfNombreChamps, so a field added without its entry here leaves a trailing 0, not -1, and
// 0 is a real offset (the start of the record). Adding a field therefore means adding an explicit
// pfAbs to each table.
constexpr std::array<std::int32_t, pfNombreChamps> pfDecalages1100{
    0, 4, 35, 52, 58, 99, 160, 164, 168, 176, pfAbs, 187, pfAbs, pfAbs, 196, 200, 204, pfAbs, 212, 216, 220, 224,
    pfAbs, pfAbs, pfAbs, pfAbs, pfAbs, 229, pfAbs, pfAbs, pfAbs, pfAbs, pfAbs, pfAbs, pfAbs, pfAbs, pfAbs, pfAbs,
    pfAbs, pfAbs, pfAbs, pfAbs, pfAbs, pfAbs, pfAbs, pfAbs, pfAbs, 188, 192, 208, pfAbs, pfAbs, 228, pfAbs, 172};
// The durations sit in the working fields near the end of the table (184, 188, 204, 344), since
// they are still whole numbers of minutes; the entries of the real duration fields stay at pfAbs
// until pfDurees fills them.
constexpr std::array<std::int32_t, pfNombreChamps> pfDecalages1200{
    0, 4, 35, 52, 58, 99, 160, 164, 168, 172, 224, 183, pfAbs, pfAbs, 192, 196, 200, pfAbs, 208, 212, 216, 220,
    pfAbs, pfAbs, pfAbs, pfAbs, pfAbs, 228, 232, pfAbs, 240, 248, 279, 340, pfAbs, 348, 604, 624,
    pfAbs, pfAbs, 636, pfAbs, pfAbs, pfAbs, pfAbs, pfAbs, pfAbs, 184, 188, 204, 344, 632, pfAbs, pfAbs, pfAbs};
// Differs from the table above in a single entry, the 640 that follows the subject's 636.
constexpr std::array<std::int32_t, pfNombreChamps> pfDecalages1300{
    0, 4, 35, 52, 58, 99, 160, 164, 168, 172, 224, 183, pfAbs, pfAbs, 192, 196, 200, pfAbs, 208, 212, 216, 220,
    pfAbs, pfAbs, pfAbs, pfAbs, pfAbs, 228, 232, pfAbs, 240, 248, 279, 340, pfAbs, 348, 604, 624,
    pfAbs, pfAbs, 636, 640, pfAbs, pfAbs, pfAbs, pfAbs, pfAbs, 184, 188, 204, 344, 632, pfAbs, pfAbs, pfAbs};
// From this layout on, the durations are read straight into their real fields (184, 192, 216, 360)
// and the working fields at the end of the table are all absent, which is why its completion has
// nothing to convert.
constexpr std::array<std::int32_t, pfNombreChamps> pfDecalages1305{
    0, 4, 35, 52, 58, 99, 160, 164, 168, 172, 240, 183, 184, 192, 200, 204, 208, 216, 224, 228, 232, 236,
    pfAbs, pfAbs, pfAbs, pfAbs, pfAbs, 244, 248, pfAbs, 256, 264, 295, 356, 360, 368, 624, 640,
    648, pfAbs, 656, 660, 664, 668, 672, 676, pfAbs, pfAbs, pfAbs, pfAbs, pfAbs, pfAbs, pfAbs, pfAbs, pfAbs};
// The inspector takes 64 bytes at 656, so what follows it moves by 64 compared with the table
// above: the subject goes from 656 to 720, and the last shortened-day field from 676 to 740.
constexpr std::array<std::int32_t, pfNombreChamps> pfDecalages1400{
    0, 4, 35, 52, 58, 99, 160, 164, 168, 172, 240, 183, 184, 192, 200, 204, 208, 216, 224, 228, 232, 236,
    pfAbs, pfAbs, pfAbs, pfAbs, pfAbs, 244, 248, pfAbs, 256, 264, 295, 356, 360, 368, 624, 640,
    648, 656, 720, 724, 728, 732, 736, 740, pfAbs, pfAbs, pfAbs, pfAbs, pfAbs, pfAbs, pfAbs, pfAbs, pfAbs};

// Counts of an older layout into stored durations, the working fields cleared.
void pfDurees(TPf& p, bool centiemes) {
  // The old count comes first and the stored field second; both are changed, so swapping the
  // arguments would not compile, as their types differ.
  const auto duree = [&](std::uint32_t& ancienne, double& champ) {
    TDuree d;
    // Both forms end as the same stored value: 18 h 30 is 1850 in hundredths of an hour and 1110
    // in minutes, 1440 being the number of minutes in a day.
    if (centiemes)
      d.DepuisCentiemes(static_cast<std::int32_t>(ancienne));
    else
      d.DepuisUnites(1440, static_cast<std::int32_t>(ancienne));
    champ = d.Valeur();
    // The old count is cleared once converted, so that the working field holds nothing that could
    // be taken for a live value.
    ancienne = 0;
  };
  duree(p.QuotiteAnnuelleAncienne, p.QuotiteAnnuelle);
  duree(p.QuotiteServiceAncienne, p.QuotiteService);
  duree(p.MaxHeuresServicesAncienne, p.MaxHeuresServices);
  duree(p.ComplementaireAncienne, p.DureeComplementaireService);
}
// Completes a 232-byte record. Unlike the minute layouts it leaves the inspection mark alone,
// because this layout holds none.
void pfCompleter1100(void* m) {
  auto* p = static_cast<TPf*>(m);
  pfDurees(*p, true);
  // The record keeps the number of the layout it was read from, so that a later step can tell what
  // still has to be completed.
  p->FormeLue = 1100;
}
// Shared by the two layouts in minutes, which need the same conversions and differ only in the
// layout number they leave in the record.
void pfCompleterMinutes(TPf& p, std::uint32_t forme) {
  pfDurees(p, false);
  // The whole-number mark becomes a real one, 15 giving 15.0, before its working field is cleared
  // on the next line; the other order would lose it.
  p.NoteInspection = p.NoteAncienne;
  p.NoteAncienne = 0;
  p.FormeLue = forme;
}
void pfCompleter1200(void* m) { pfCompleterMinutes(*static_cast<TPf*>(m), 1200); }
void pfCompleter1300(void* m) { pfCompleterMinutes(*static_cast<TPf*>(m), 1300); }
// The durations and the mark already have their present form in this layout, so only the layout
// number is noted. It is 1305, not 1300, to keep it apart from the 648-byte layout, which has the
// same VersionBorne.
void pfCompleter1305(void* m) { static_cast<TPf*>(m)->FormeLue = 1305; }
void pfCompleter1400(void* m) { static_cast<TPf*>(m)->FormeLue = 1400; }
// Each entry ties a record size to its own offsets and completion, and the three must stay
// matched. Two entries share VersionBorne 1300: the size (648 or 680) and ReleaseBorne 5 tell them
// apart. A layout retired later needs a new entry with its own table, not a change to one of
// these.
constexpr std::array pfAnciennes{
    TFormeAncienne{.VersionBorne = 1100, .TailleReseau = 232, .Decalages = pfDecalages1100, .Completer = &pfCompleter1100},
    TFormeAncienne{.VersionBorne = 1200, .TailleReseau = 640, .Decalages = pfDecalages1200, .Completer = &pfCompleter1200},
    TFormeAncienne{.VersionBorne = 1300, .TailleReseau = 648, .Decalages = pfDecalages1300, .Completer = &pfCompleter1300},
    TFormeAncienne{.VersionBorne = 1300, .TailleReseau = 680, .Decalages = pfDecalages1305, .ReleaseBorne = 5,
                   .Completer = &pfCompleter1305},
    TFormeAncienne{.VersionBorne = 1400, .TailleReseau = 744, .Decalages = pfDecalages1400,
                   .Completer = &pfCompleter1400, .BorneDuNom = 1401},
};

// A subject read from the base file that names nothing becomes the no-subject article (the
// after-read step); the other references that name nothing are reported.
bool pfReferenceAdmise(std::size_t champ, const void*) { return champ == pfMatiere; }

// Only the special value prints as "*"; a maximum of 0 half-days prints as "0", unlike in
// pfTextePas just below.
std::string pfTexteMaxDemiJournees(std::uint32_t v) {
  return v == ProfesseurSansMaximumDemiJournees ? "*" : std::to_string(v);
}
// Here 0 is what stands for no limit, so it prints as "*", and a limit of 6 prints as "6".
std::string pfTextePas(std::uint32_t v) { return v == 0 ? "*" : std::to_string(v); }
std::string pfTexteNombre(std::uint32_t v) { return std::to_string(v); }
std::string pfTexteDuree(double v) {
  std::string texte;
  TOutilDuree::FormaterEnHeuresEtMinutes(TDuree(v), texte);
  return texte;
}
// Declared ahead of its definition because the status and establishment texts below call it, and
// the dump table needs those texts before the definition is reached.
IServicesProfesseurs* pfServices(TNetBase* base);
std::string pfTexteDate(double v) { return TexteDateProfesseur(v); }
std::string pfTexteNote(double v) { return TexteNoteProfesseur(v); }
// The status's text (through the services; its number when none are installed).
std::string pfTexteStatut(TNetGenre* table, const void* article) {
  const std::uint32_t v = static_cast<const TPf*>(article)->Statut;
  // 0 means that no status is set, so the dump shows an empty text and no lookup is made.
  if (v == 0) return {};
  IServicesProfesseurs* s = pfServices(table->GetBase());
  return s != nullptr ? s->TexteStatut(v) : LibelleStatut(table->GetBase(), v);
}
// The establishment's text (through the services; its number when none are installed).
std::string pfTexteEtablissement(TNetGenre* table, const void* article) {
  const std::uint32_t v = static_cast<const TPf*>(article)->EtablissementVS;
  // As for the status, 0 is the absence of an establishment and gives an empty text.
  if (v == 0) return {};
  IServicesProfesseurs* s = pfServices(table->GetBase());
  return s != nullptr ? s->TexteEtablissementVS(v) : NomEtablissementVS(table->GetBase(), v);
}
// A national identifier never reaches a dump (dumps go to traces): each character shows as "*".
std::string pfTexteInsee(TNetGenre*, const void* article) {
  // Only the length stays visible: 15 characters give 15 stars, and an empty identifier gives an
  // empty text. The count is in characters, so the stars do not depend on how many bytes each one
  // takes.
  const std::string insee = LireTexteCourt(&static_cast<const TPf*>(article)->NumeroInsee);
  return std::string(platform::NombreCaracteres(insee), '*');
}
// A single dump item covers the four shortened-day fields: it is attached to pfJoursMatin but
// reads the whole record, which is why it takes the article and not one value.
std::string pfTexteJoursEcourtes(TNetGenre* table, const void* article) {
  return TexteJoursEcourtesProfesseur(table->GetBase(), *static_cast<const TPf*>(article));
}
// Items 3 to 44.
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
    TElementDump{.Format = "Statut = %s;", .Champ = pfStatut, .TexteArticle = &pfTexteStatut},
    TElementDump{.Format = "RemplacantPotentiel = %s;", .Champ = pfRemplacant, .Texte = &MotBooleenDump},
    TElementDump{.Format = "NombreHeuresP1 = %s;", .Champ = pfHeuresP1, .Texte = &pfTexteNombre},
    TElementDump{.Format = "DemiJourneesAbsence = %s;", .Champ = pfDemiJourneesAbsence, .Texte = &pfTexteNombre},
    TElementDump{.Format = "DateNaissance = %s;", .Champ = pfDateNaissance, .TexteReel = &pfTexteDate},
    TElementDump{"LieuNaissance = %s;", pfLieuNaissance},
    TElementDump{"Diplome = %s;", pfDiplome},
    TElementDump{.Format = "EtablissementVS = %s;", .Champ = pfEtablissementVS, .TexteArticle = &pfTexteEtablissement},
    TElementDump{.Format = "DureeComplementaireService = %s;", .Champ = pfComplementaire, .TexteReel = &pfTexteDuree},
    TElementDump{"Commentaire = %s;", pfCommentaire},
    TElementDump{.Format = "Date entrée echelon = %s;", .Champ = pfDateEchelon, .TexteReel = &pfTexteDate},
    TElementDump{.Format = "Note inspection = %s;", .Champ = pfNoteInspection, .TexteReel = &pfTexteNote},
    TElementDump{"Nom inspecteur = %s;", pfInspecteur},
    TElementDump{.Format = "Numero Insee = %s;", .Champ = pfInsee, .TexteArticle = &pfTexteInsee},
    TElementDump{"Matiere = %d;", pfMatiere},
    TElementDump{.Format = "AccepteSMS = %s;", .Champ = pfSMS, .Texte = &MotBooleenDump},
    TElementDump{.Format = "JoursEcourtes = %s;", .Champ = pfJoursMatin, .TexteArticle = &pfTexteJoursEcourtes},
};

// Finds the services through the base's context and number. A null base or a base without context
// gives a null pointer, as may a base with no services installed, so callers test the result
// before using it.
IServicesProfesseurs* pfServices(TNetBase* base) {
  return base != nullptr && base->Contexte() != nullptr ? ServicesDesProfesseurs(*base->Contexte(), base->GetNumero())
                                                        : nullptr;
}

// One field of the current teacher through its field order, run locally.
void pfModifierCourant(TNetGenre* table, const char* classe, std::uint32_t valeur) {
  // The order acts on the table's current record, so the table must already stand on the teacher
  // to correct. The final 0 is the order mode.
  TOrdreDBReseauModal* ordre = CreerOrdreGenre(GenreTableProfesseur, classe, table, 0);
  if (ordre == nullptr) return;
  // The value goes in by position, not by name: a class passed here must take the new value as its
  // parameter 0.
  ordre->SetCardinal(0, valeur);
  TResultatParCode* r = nullptr;
  (void)ExecuterOrdreGenre(ordre, &r);  // a refused correction leaves the record wrong: reported
  // The result object belongs to this function, which asked for it through r, so it is released
  // here whether the order succeeded or not.
  Liberer(r);
}

// The default records of a kind of this module made first (its "ParDefaut" row, mode 0).
void pfCreerDefauts(TNetBase* base, const TGenreTable& genre, const char* classe) {
  // Without the table, or without a cursor on it, nothing is created; the callers notice because
  // they ask for the default article again afterwards.
  TNetGenre* t = TableDuGenre(base, genre.Nom);
  if (t == nullptr || t->Curseur() == nullptr) return;
  // Creating records may move the current one, so the position is kept before the order is built
  // and given back when garde goes out of scope, on the early return as well.
  const TPositionGardee garde(t);
  TOrdreDBReseauModal* ordre = CreerOrdreGenre(genre, classe, t, 0);
  if (ordre == nullptr) return;
  TResultatParCode* r = nullptr;
  (void)ExecuterOrdreGenre(ordre, &r);  // what is missing afterwards shows in the next step
  Liberer(r);
}

// The corrections set the kind's default article; its default articles are created first, so
// that a teacher is never left wrong (nor deleted) only because a default article was missing.
void pfCorrigerCivilite(TNetGenre* table, std::uint32_t) {
  // The services supply the number of the default article, and 0 is written when there are none.
  // The unnamed second parameter is there to fit the signature that the check table expects.
  IServicesProfesseurs* s = pfServices(table->GetBase());
  pfModifierCourant(table, "TOrdreModifierCiviliteProfesseur", s != nullptr ? s->CiviliteParDefaut(true) : 0);
}
// Same path as for the civility, with the default permanent status in place of the default
// civility.
void pfCorrigerStatut(TNetGenre* table, std::uint32_t) {
  IServicesProfesseurs* s = pfServices(table->GetBase());
  pfModifierCourant(table, "TOrdreModifierStatutProfesseur", s != nullptr ? s->StatutDefinitifParDefaut(true) : 0);
}
void pfCorrigerDiscipline(TNetGenre* table, std::uint32_t) {
  TNetBase* base = table->GetBase();
  // 0 means that the base has no empty discipline yet, so the default disciplines are created
  // before the number is asked for again.
  if (TDiscipline::NumeroVide(base) == 0) pfCreerDefauts(base, GenreDiscipline, "TOrdreCreerDisciplinesParDefaut");
  // The number is read a second time because the creation may have failed. If it is still 0 the
  // teacher is left as it was: 0 names no discipline, so writing it would only swap one wrong
  // reference for another.
  if (const std::uint32_t vide = TDiscipline::NumeroVide(base); vide != 0)
    pfModifierCourant(table, "TOrdreModifierDisciplineProfesseur", vide);
}
// Works in the same two steps as pfCorrigerDiscipline: create the default subjects if the empty
// one is missing, then write its number only if it now exists.
void pfCorrigerMatiere(TNetGenre* table, std::uint32_t) {
  TNetBase* base = table->GetBase();
  if (TMatiere::NumeroVide(base) == 0) pfCreerDefauts(base, GenreMatiere, "TOrdreCreerMatieresParDefaut");
  if (const std::uint32_t vide = TMatiere::NumeroVide(base); vide != 0)
    pfModifierCourant(table, "TOrdreModifierMatierePrefProfesseur", vide);
}
// The discipline and the subject always name a record (0 is no article of theirs).
bool pfDisciplineCorrecte(TNetGenre* table, const void* article) {
  return TDiscipline::Existe(table->GetBase(), static_cast<const TPf*>(article)->Discipline);
}
// Looks the number up in the base instead of accepting 0, so a teacher without a preferred subject
// must point to the empty subject's record.
bool pfMatiereCorrecte(TNetGenre* table, const void* article) {
  return TMatiere::Existe(table->GetBase(), static_cast<const TPf*>(article)->MatierePref);
}

// The discipline and the subject bring their own Correct function because 0 must fail for them.
// Four entries correct through a function that finds a default article first; the establishment
// has no default to find and just names the order class to run. The field, the check and the
// correction of an entry must all concern the same reference.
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

// A deleted teacher leaves the engine's resource statistics; creations and changes do nothing.
void pfApresChangement(TNetGenre* table, std::int32_t genre, std::uint32_t numero) {
  TNetBase* base = table->GetBase();
  // Genre 2 is the deletion. The base and its context are tested too, since the engine is reached
  // through them.
  if (genre != 2 || base == nullptr || base->Contexte() == nullptr) return;
  // When no engine is installed for this base there are no statistics to update, and the deletion
  // goes on without error.
  if (IServicesMoteur* moteur = ServicesMoteur(*base->Contexte(), base->GetNumero()))
    moteur->RetirerRessourceDesStatistiques(0, numero);
}

// A teacher created from its name: the defaults of a new teacher and the grid's half-board
// days (bit N for day N).
void pfInitialiserModele(TOrdreDBReseauModal* ordre, void* modele) {
  // The record is built in a local variable and copied out whole at the end, so modele receives a
  // complete teacher.
  TPf p;
  TNetBase* base = ordre != nullptr ? ordre->Base() : nullptr;
  // Runs even with a null base, so the plain defaults are set in every case; only the half-board
  // days need the grid, hence the test below. It must come before the loop, which adds bits to the
  // field it has initialised.
  TAccesProfesseurs::InitialiserArticle(base, p);
  if (base != nullptr) {
    const TGrilleSemaine grille = GrilleDeBase(base);
    // Three bounds apply: the days of the grid, the 8 bits of the field and the size of the grid's
    // array. With days 0, 1 and 3 concerned, the bits add up to 1 + 2 + 8 = 11.
    for (std::uint32_t j = 0; j < grille.NombreJours && j < 8 && j < grille.JourConcerneParDemiPension.size(); ++j)
      if (grille.JourConcerneParDemiPension[j]) p.JoursConcernesDemiPension |= static_cast<std::uint8_t>(1u << j);
  }
  // Overwrites sizeof(TPf) bytes, the same size as TailleMemoire in the kind's description: modele
  // must have that room, and whatever it held before is lost.
  std::memcpy(modele, &p, sizeof p);
}

}  // namespace

std::string TexteDateProfesseur(double v) {
  // 0 stands for no date and gives an empty text. Other values follow the short date format of the
  // regional settings, so the text can change from one machine to another and should not be parsed
  // back.
  return v == 0 ? std::string() : platform::FormaterDate(platform::ParametresRegionaux()->FormatDateCourte, v);
}

// Two decimals in every case: 15.5 gives "15.50" and 0 gives "0.00", since a mark of 0 is not
// treated as absent, unlike a date of 0.
std::string TexteNoteProfesseur(double v) {
  // The buffer starts at zero and snprintf cuts what does not fit, so the text returned is
  // terminated whatever the value.
  std::array<char, 64> texte{};
  (void)std::snprintf(texte.data(), texte.size(), "%.2f", v);
  return texte.data();
}

// Gives "morning-afternoon", each half being "*" when it has no shortened day. With 2 mornings
// from step 4 and 1 afternoon shortened by 3 steps on a 20-step day, the result is "2>=" and the
// time of step 4, then "-1<=" and the time of step 17.
std::string TexteJoursEcourtesProfesseur(TNetBase* base, const TypeProfesseur& p) {
  IServicesClasses* s = base != nullptr && base->Contexte() != nullptr
                            ? ServicesDesClasses(*base->Contexte(), base->GetNumero())
                            : nullptr;
  // Without the class services the time is left empty but the number of days still shows, as in
  // "2>=".
  const auto heure = [&](std::uint32_t pas) { return s != nullptr ? s->TexteHeurePlace(0, pas) : std::string(); };
  std::string matin = "*", apresMidi = "*";
  // A day count without a time, or a time without a day count, has no effect, so both must be set
  // for the half to leave "*".
  if (p.JoursEcourtesMatin != 0 && p.HeuresEcourteesMatin != 0)
    matin = std::to_string(p.JoursEcourtesMatin) + ">=" + heure(p.HeuresEcourteesMatin);
  if (p.JoursEcourtesApresMidi != 0 && p.HeuresEcourteesApresMidi != 0) {
    const std::uint32_t pasParJour = GrilleDeBase(base).PasParJour;
    // The afternoon value counts steps back from the end of the day, so it is taken from the steps
    // per day. The comparison keeps the unsigned subtraction from wrapping: a value equal to or
    // above the day's length gives step 0.
    apresMidi = std::to_string(p.JoursEcourtesApresMidi) + "<=" +
                heure(pasParJour > p.HeuresEcourteesApresMidi ? pasParJour - p.HeuresEcourteesApresMidi : 0);
  }
  return matin + "-" + apresMidi;
}

// Gathers what is defined above into the one description of the teacher kind that is registered
// below. Being constinit, it is ready before any run-time initialisation, so other modules can
// refer to it from their own start-up code. TailleMemoire and TailleReseau are separate sizes, and
// a change to TypeProfesseur has to be carried into the field table and, for records already
// stored, into a new older layout.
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
    .Anciennes = pfAnciennes,
    .Ordres = OrdresDesProfesseurs,
    .InitialiserModele = &pfInitialiserModele,
    .ApresDeclaration = &ApresDeclarationProfesseurs,
    .ApresLecture = &ApresLectureProfesseur,
    .ApresChargement = &ApresChargementProfesseurs,
    .ApresChangement = &pfApresChangement,
    .Fusionner = &FusionnerProfesseur,
    .GarderSurReferenceInvalide = true,
    .ReferenceInvalideAdmise = &pfReferenceAdmise,
    .DefautsALaCreation = true,
    .ChampVide = pfNom,
};

// The description does not register itself: this call has to be made before teacher tables are
// used through their kind. The result of the registration is deliberately dropped.
void InitialiserProfesseurs() { (void)EnregistrerGenre(GenreTableProfesseur); }

}  // namespace brevanor
