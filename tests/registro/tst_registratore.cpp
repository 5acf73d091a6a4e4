#include "registro/anagrafe.h"
#include "registro/connessione.h"
#include "registro/elencodelpc.h"
#include "registro/giornale.h"
#include "registro/luogo.h"
#include "registro/registratore.h"
#include "registro/schema.h"

#include <QDir>
#include <QSqlQuery>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/mount.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace {

// Set when the test runs in a mount namespace of its own, where it may mount a small tmpfs.
const char* const SpazioPrivato = "TARVELLO_TEST_SPAZIO_PRIVATO";

Risposta risposta(int i)
{
    Risposta r;
    r.esercizio = i;
    r.quando = QDateTime::fromString("2026-12-09T08:30:00.000Z", Qt::ISODateWithMs).addSecs(i);
    r.tipo = i % 3;
    r.figura = 1 + i % 12;
    r.n = 1 + i % 8;
    r.m = i % 3;
    r.dato = r.n + 1 + i % 2;
    r.esatta = i % 2 == 0;
    r.secondi = 1.125 + i;
    r.seguito = Seguito(i % 4);
    return r;
}

QList<Risposta> lette(const QString& file)
{
    Connessione c(file);
    QSqlQuery q(c.db());
    QList<Risposta> l;
    if (!q.exec("SELECT id, sessione, esercizio, quando, pc, alunno, tipo, figura, n, m, dato, esatta, secondi,"
                " seguito FROM risposte ORDER BY esercizio"))
        return l;
    while (q.next())
        l << Risposta{QUuid(q.value(0).toString()), QUuid(q.value(1).toString()), q.value(2).toInt(),
                      QDateTime::fromString(q.value(3).toString(), Qt::ISODateWithMs), q.value(4).toString(),
                      QUuid(q.value(5).toString()), q.value(6).toInt(), q.value(7).toInt(), q.value(8).toInt(),
                      q.value(9).toInt(), q.value(10).toInt(), q.value(11).toBool(), q.value(12).toDouble(),
                      Seguito(q.value(13).toInt())};
    return l;
}

QString una(const QString& file, const QString& istruzione)
{
    Connessione c(file);
    QSqlQuery q(c.db());
    return q.exec(istruzione) && q.next() ? q.value(0).toString() : QString();
}

void nuovoRegistro(const QString& file, const QStringList& poi = {})
{
    Connessione c(file);
    QVERIFY(Schema::prepara(c.db()).stato == Schema::Stato::Pronto);
    for (const QString& istruzione : poi)
        QVERIFY2(QSqlQuery(c.db()).exec(istruzione), qPrintable(istruzione));
}

QByteArray contenuto(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool scriviFile(const QString& file, const QByteArray& byte, qint64 dove = 0)
{
    QFile f(file);
    return f.open(QIODevice::ReadWrite) && f.seek(dove) && f.write(byte) == byte.size();
}

} // namespace

class TestRegistratore : public QObject
{
    Q_OBJECT

public:
    enum Guasto { CartellaSolaLettura, DiscoPieno, Bloccato, NonUnDatabase, PagineGuaste, Futuro };
    Q_ENUM(Guasto)

private slots:
    void initTestCase();
    void unaPartitaGiocata();
    void guasti_data();
    void guasti();
    void luogo();

private:
    QTemporaryDir dati_;
};

void TestRegistratore::initTestCase()
{
    QVERIFY(dati_.isValid());
    // The user's data folder, where a journal goes when the register's folder cannot be written.
    qputenv("XDG_DATA_HOME", dati_.filePath("dati").toUtf8());
    // The system-wide settings, read once by Qt from the first folder of this list.
    qputenv("XDG_CONFIG_DIRS", dati_.filePath("sistema").toUtf8());
    QCoreApplication::setApplicationName("Tarvello");
}

// Answers as the exercise hands them: every field in the file, the pupil chosen half-way, the
// run's row; a journal claimed by a run that stopped before removing it is taken in once.
void TestRegistratore::unaPartitaGiocata()
{
    QTemporaryDir cartella;
    const QString file = cartella.filePath("nuova/registro.sqlite");
    const QUuid alunno = QUuid::createUuid();
    QUuid sessione;
    QList<Risposta> date;
    {
        Registratore r(file);
        sessione = r.sessione();
        for (int i = 1; i <= 4; ++i) {
            if (i == 3)
                r.scegliAlunno(alunno);
            date << risposta(i);
            r.registra(risposta(i));
        }
        QVERIFY(r.attendi(10000));
    }
    const QList<Risposta> scritte = lette(file);
    QCOMPARE(scritte.size(), date.size());
    for (int i = 0; i < date.size(); ++i) {
        Risposta attesa = date[i];
        attesa.id = scritte[i].id;
        attesa.sessione = sessione;
        attesa.pc = QSysInfo::machineHostName();
        attesa.alunno = i >= 2 ? alunno : QUuid();
        QCOMPARE(scritte[i], attesa);
    }
    QCOMPARE(una(file, "SELECT count(*) FROM sessioni WHERE fine IS NOT NULL AND alunno = '" + alunno.toString() +
                           "' AND id = '" + sessione.toString() + "'"),
             "1");

    QVERIFY(Giornale::aggiungi(Registratore::giornaleDi(file) + ".preso-x", scritte));
    // A class chosen for the PC in the register, its mark not yet beside it.
    QUuid classe;
    {
        Connessione c(file);
        classe = Anagrafe::aggiungiClasse(c.db(), QStringLiteral("3A")).value_or(QUuid());
        QVERIFY(Anagrafe::scegliClasseDelPc(c.db(), classe));
    }
    {
        Registratore r(file);
        QVERIFY(r.attendi(10000));
    }
    QCOMPARE(lette(file).size(), date.size());
    QCOMPARE(Giornale::daPrendere(file), QStringList());
    QFile segno(segnoClasse(file));
    QVERIFY(segno.open(QIODevice::ReadOnly));
    QCOMPARE(QUuid(segno.readAll().trimmed()), classe);
}

void TestRegistratore::guasti_data()
{
    QTest::addColumn<Guasto>("guasto");
    QTest::addColumn<bool>("mentreGira"); // the fault ends while the recorder runs, not before a restart
    QTest::newRow("read-only folder") << CartellaSolaLettura << false;
    QTest::newRow("full disk") << DiscoPieno << true;
    QTest::newRow("locked by another connection") << Bloccato << true;
    QTest::newRow("not a database") << NonUnDatabase << true;
    QTest::newRow("corrupt pages") << PagineGuaste << true;
    QTest::newRow("a newer program's register") << Futuro << false;
}

// The exercise goes on whatever the register's fault: the answers wait, and are in the register
// once the fault ends, or after a restart, once and not twice. A corrupt register is set aside,
// a newer program's left as it is.
void TestRegistratore::guasti()
{
    QFETCH(Guasto, guasto);
    QFETCH(bool, mentreGira);
    QTemporaryDir base;
    const QString cartella = base.filePath("r");
    QVERIFY(QDir().mkpath(cartella));
    const bool monta = guasto == CartellaSolaLettura || guasto == DiscoPieno;
    if (monta) {
        if (!qEnvironmentVariableIsSet(SpazioPrivato))
            QSKIP("unshare -rm is refused here: no private mount namespace for a small tmpfs");
        QVERIFY(::mount("none", cartella.toLocal8Bit(), "tmpfs", 0, "size=512k") == 0);
    }
    const auto smonta = qScopeGuard([&] {
        if (monta)
            ::umount2(cartella.toLocal8Bit(), MNT_DETACH);
    });
    const QString file = cartella + "/registro.sqlite";
    const QString riempitivo = cartella + "/riempitivo";
    std::optional<Connessione> blocco;
    const auto finisce = [&] {
        switch (guasto) {
        case CartellaSolaLettura:
            return ::mount(nullptr, cartella.toLocal8Bit(), nullptr, MS_REMOUNT, "size=512k") == 0;
        case DiscoPieno:
            return QFile::remove(riempitivo);
        case Bloccato:
            return QSqlQuery(blocco->db()).exec("ROLLBACK");
        default:
            return true;
        }
    };

    switch (guasto) {
    case CartellaSolaLettura:
        nuovoRegistro(file);
        QVERIFY(::mount(nullptr, cartella.toLocal8Bit(), nullptr, MS_REMOUNT | MS_RDONLY, "size=512k") == 0);
        break;
    case DiscoPieno: {
        nuovoRegistro(file);
        QFile f(riempitivo);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        while (f.write(QByteArray(4096, 'x')) == 4096) {
        }
        break;
    }
    case Bloccato:
        nuovoRegistro(file);
        blocco.emplace(file);
        QVERIFY(QSqlQuery(blocco->db()).exec("BEGIN EXCLUSIVE"));
        break;
    case NonUnDatabase:
        QVERIFY(scriviFile(file, QByteArray("Questo non è un registro.\n").repeated(200)));
        break;
    case PagineGuaste: {
        QStringList righe;
        for (int i = 0; i < 200; ++i)
            righe << QString("INSERT INTO impostazioni VALUES ('k%1', '%2')").arg(i).arg(QString(200, 'v'));
        nuovoRegistro(file, righe);
        QVERIFY(scriviFile(file, QByteArray(4 * 4096, '\xab'), 4096));
        break;
    }
    case Futuro:
        nuovoRegistro(file, {"PRAGMA user_version = 99"});
        break;
    }
    const QByteArray prima = contenuto(file);
    const bool rotto = guasto == NonUnDatabase || guasto == PagineGuaste;

    constexpr int Quante = 30;
    QUuid sessione;
    {
        Registratore r(file);
        sessione = r.sessione();
        for (int i = 1; i <= Quante; ++i)
            r.registra(risposta(i));
        if (!rotto) { // they wait
            QVERIFY(!r.attendi(1500));
            QCOMPARE(r.inAttesa(), Quante);
        }
        if (mentreGira) {
            QVERIFY(finisce());
            QVERIFY(r.attendi(20000));
        }
    }
    if (guasto == CartellaSolaLettura)
        QVERIFY(QFileInfo::exists(Giornale::diRiserva(file)));
    if (!mentreGira)
        QVERIFY(finisce());
    if (guasto == Futuro) {
        QCOMPARE(contenuto(file), prima);
        QCOMPARE(Giornale::leggi(Giornale::accanto(file)).risposte.size(), Quante);
        return;
    }
    for (int volta = 0; volta < 2; ++volta) {
        Registratore r(file);
        QVERIFY(r.attendi(20000));
    }
    QCOMPARE(una(file, "SELECT count(*) FROM risposte WHERE sessione = '" + sessione.toString() + "'"),
             QString::number(Quante));
    QCOMPARE(Giornale::daPrendere(file), QStringList());

    const QStringList daParte = QDir(cartella).entryList({"registro.sqlite.guasto-*"}, QDir::Files);
    QCOMPARE(daParte.filter(QRegularExpression("guasto-\\d{8}-\\d{6}$")).size(), rotto ? 1 : 0);
    if (rotto) {
        QCOMPARE(contenuto(cartella + "/" + daParte.first()), prima);
        Connessione c(file);
        QVERIFY(avvisoRegistro(c.db()).contains(daParte.first()));
    }
}

// The command line wins over the technician's setting, which wins over the user's data folder.
void TestRegistratore::luogo()
{
    const QString impostazioni = dati_.filePath("sistema/Tarvello/Tarvello.conf");
    QCOMPARE(luogoRegistro(), QDir::cleanPath(qEnvironmentVariable("XDG_DATA_HOME")) + "/Tarvello/registro.sqlite");
    QVERIFY(QDir().mkpath(QFileInfo(impostazioni).path()));
    QVERIFY(scriviFile(impostazioni, "[registro]\nfile=/srv/scuola/registro.sqlite\n"));
    QCOMPARE(luogoRegistro(), "/srv/scuola/registro.sqlite");
    QVERIFY(!serverRegistro());
    // A server's address: the answers wait in the user's own file.
    QVERIFY(scriviFile(impostazioni, "[registro]\nfile=postgresql://tarvello_alunni@server.scuola.lan/tarvello\n"));
    QCOMPARE(luogoRegistro(), QDir::cleanPath(qEnvironmentVariable("XDG_DATA_HOME")) + "/Tarvello/registro.sqlite");
    QCOMPARE(serverRegistro().value_or(IndirizzoServer{}).host, "server.scuola.lan");
    QVERIFY(scriviFile(impostazioni, "[registro]\nfile=postgresql://maestra:la-sua-password@server.scuola.lan/tarvello\n"));
    QString perche;
    QVERIFY(!serverRegistro(&perche));
    QVERIFY2(perche.contains("pgpass"), qPrintable(perche));
    Luogo::scegli("/tmp/mio.sqlite");
    QCOMPARE(luogoRegistro(), "/tmp/mio.sqlite");
}

// Faults of a full disk or a read-only folder need a small file system of the test's own:
// the test runs itself again in a private mount namespace where unshare allows one.
int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet(SpazioPrivato) && std::system("unshare -rm true >/dev/null 2>&1") == 0) {
        qputenv(SpazioPrivato, "1");
        std::vector<char*> comando{const_cast<char*>("unshare"), const_cast<char*>("-rm")};
        comando.insert(comando.end(), argv, argv + argc);
        comando.push_back(nullptr);
        ::execvp("unshare", comando.data());
        qunsetenv(SpazioPrivato);
    }
    QCoreApplication app(argc, argv);
    TestRegistratore t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_registratore.moc"
